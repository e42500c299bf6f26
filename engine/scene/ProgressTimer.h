#pragma once
// Shows part of a sprite by a percentage: a bar that grows from its midpoint along the change
// rate's axes, or a radial sweep. The percentage is kept within 0 to 100.
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);

    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    // Bar: the point (fractions of the size) the bar grows from; radial: the sweep's centre.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    // Bar: which axes grow with the percentage ((1, 0) horizontal, (0, 1) vertical).
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    bool isReverseDirection() const { return _reverse; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite.get(); }

    // The part of the content rectangle shown (the whole one for a radial timer above 0 %).
    Rect getVisibleRect() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    RefPtr<Sprite> _sprite;
    Type _type = Type::RADIAL;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
    float _percentage = 0;
    bool _reverse = false;
};

}  // namespace engine
