#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return createAutoreleased<ProgressTimer>(sprite); }

bool ProgressTimer::init(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    _sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    _midpoint = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    _barChangeRate = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

void ProgressTimer::setPercentage(float percentage) { _percentage = std::clamp(percentage, 0.0f, 100.0f); }

Rect ProgressTimer::getVisibleRect() const {
    float share = _percentage / 100;
    if (_type == Type::RADIAL || share <= 0) return share <= 0 ? Rect::ZERO : Rect(Vec2::ZERO, _contentSize);
    // Along an axis that changes, the shown part is `share` of the length, placed so that it grows
    // out of the midpoint; an axis that does not change is shown whole.
    auto span = [this, share](float length, float mid, float rate) {
        float shown = length * (1 - rate + rate * share);
        float start = (length - shown) * (_reverse ? 1 - mid : mid);
        return std::pair<float, float>(start, shown);
    };
    auto [x, w] = span(_contentSize.width, _midpoint.x, _barChangeRate.x);
    auto [y, h] = span(_contentSize.height, _midpoint.y, _barChangeRate.y);
    return Rect(x, y, w, h);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_sprite) return;
    Rect shown = getVisibleRect();
    if (shown.size.width <= 0 || shown.size.height <= 0) return;
    // The sprite draws in this node's content space, clipped to the shown part.
    _sprite->updateDisplayedColor(getDisplayedColor());
    _sprite->updateDisplayedOpacity(getDisplayedOpacity());
    AffineTransform spriteToWorld = nodeToWorld;
    renderer.pushClip(nodeToWorld.apply(shown));
    _sprite->draw(renderer, spriteToWorld);
    renderer.popClip();
}

}  // namespace engine
