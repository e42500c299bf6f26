/*
 * Records a touch's positions so that its delta spans only the latest move.
 */
#include "engine/base/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& location) {
    _id = id;
    _location = _previous = _start = location;
}

void Touch::moveTo(const Vec2& location) {
    _previous = _location;
    _location = location;
}

}  // namespace engine
