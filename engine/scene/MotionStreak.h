#pragma once
// A fading trail behind a moving node: every frame the node's world position joins the trail when
// it has moved at least the minimum segment, and each point fades out over `fade` seconds. Drawn
// as dots of the stroke width in the streak's colour. Subclasses that override update call
// MotionStreak::update to keep the trail.
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class MotionStreak : public Node {
public:
    static MotionStreak* create(float fade, float minSegment, float strokeWidth, const Color3B& color,
                                const std::string& textureFile);
    bool init(float fade, float minSegment, float strokeWidth, const Color3B& color, const std::string& textureFile);

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void reset() { _points.clear(); }

    struct Point {
        Vec2 world;
        float age;
    };
    const std::vector<Point>& getPoints() const { return _points; }
    const std::string& getTextureFile() const { return _textureFile; }

private:
    float _fade = 0, _minSegment = 0, _stroke = 0;
    std::string _textureFile;
    std::vector<Point> _points;
};

}  // namespace engine
