#pragma once
// One finger (the mouse on the desktop) in design points.
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;
    int getID() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }

    // Starts a touch at `location` (previous = start = location).
    void setTouchInfo(int id, const Vec2& location);
    // Moves the touch: previous becomes the old location.
    void moveTo(const Vec2& location);

private:
    int _id = 0;
    Vec2 _location, _previous, _start;
};

}  // namespace engine
