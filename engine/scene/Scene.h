#pragma once
// Scenes and layers: full-screen containers. Their content size is the design size; they ignore
// their anchor point for positioning.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

// A layer filled with one colour; its opacity is the colour's alpha.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

// A layer with a vertical gradient from the top colour to the bottom colour.
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create();
    static LayerGradient* create(const Color4B& start, const Color4B& end);   // start = top, end = bottom
    bool initWithColor(const Color4B& start, const Color4B& end);
    void setStartColor(const Color3B& color) { _startColor = Color4B(color, _startColor.a); }
    void setEndColor(const Color3B& color) { _endColor = Color4B(color, _endColor.a); }
    void setStartOpacity(uint8_t a) { _startColor.a = a; }
    void setEndOpacity(uint8_t a) { _endColor.a = a; }
    Color4B getStartColor() const { return _startColor; }
    Color4B getEndColor() const { return _endColor; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
private:
    Color4B _startColor, _endColor;
};

}  // namespace engine
