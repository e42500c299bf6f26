/*
 * Records where the node has been as a list of world positions, oldest first, and draws them as
 * fading dots. The update scheduled by init ages and drops points before it adds the current
 * position; draw just reads the list.
 */
#include "engine/scene/MotionStreak.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

MotionStreak* MotionStreak::create(float fade, float minSegment, float strokeWidth, const Color3B& color,
                                   const std::string& textureFile) {
    return createAutoreleased<MotionStreak>(fade, minSegment, strokeWidth, color, textureFile);
}

bool MotionStreak::init(float fade, float minSegment, float strokeWidth, const Color3B& color,
                        const std::string& textureFile) {
    // The fade time must be above zero because draw divides by it.
    if (!Node::init() || fade <= 0 || strokeWidth < 0) return false;
    _fade = fade;
    _minSegment = std::max(0.0f, minSegment);
    _stroke = strokeWidth;
    _textureFile = textureFile;
    setColor(color);
    scheduleUpdate();
    return true;
}

void MotionStreak::update(float dt) {
    for (Point& point : _points) point.age += dt;
    _points.erase(std::remove_if(_points.begin(), _points.end(), [this](const Point& p) { return p.age >= _fade; }),
                  _points.end());
    // The position is in the parent's space, so the parent converts it.
    Vec2 head = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    // Distance is measured from the last recorded point, so slow movement adds up until it reaches
    // the minimum.
    if (_points.empty() || _points.back().world.distance(head) >= _minSegment) _points.push_back(Point{head, 0});
}

void MotionStreak::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    (void)nodeToWorld;   // the trail is kept in world coordinates
    for (const Point& point : _points) {
        // A point aged 0.5 of a 2 second fade keeps 0.75 of the opacity.
        float left = 1 - point.age / _fade;
        Color4B color(getDisplayedColor(), static_cast<uint8_t>(getDisplayedOpacity() * left));
        renderer.drawDot(AffineTransform::identity(), point.world, _stroke / 2, color);
    }
}

}  // namespace engine
