/*
 * Builds full-screen containers and the filled layers on top of them. The create functions either
 * return an autoreleased object or delete it and return null when its init fails. Colour layers
 * keep their fill in the node's own colour and opacity, so drawing reads the displayed values;
 * gradient layers keep two colours of their own and use the node's colour as a tint over both.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Scenes and layers cover the design area and are placed by their bottom-left corner.
void makeFullScreen(Node* node) {
    node->setIgnoreAnchorPointForPosition(true);
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setContentSize(Director::getInstance()->getWinSize());
}

// Multiplies channel by channel in int arithmetic, with 255 as the neutral factor, and rounds
// down. An alpha of 200 under opacity 128 gives 200 * 128 / 255 = 100; a white tint at full
// opacity returns the colour unchanged.
Color4B tinted(const Color4B& color, const Color3B& tint, uint8_t opacity) {
    return Color4B(static_cast<uint8_t>(color.r * tint.r / 255), static_cast<uint8_t>(color.g * tint.g / 255),
                   static_cast<uint8_t>(color.b * tint.b / 255), static_cast<uint8_t>(color.a * opacity / 255));
}

}  // namespace

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    makeFullScreen(this);
    return true;
}

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    makeFullScreen(this);
    return true;
}

LayerColor* LayerColor::create() { return createAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Starts fully transparent, so a layer made without a colour shows nothing until its opacity is
// raised.
bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: a plain init() would dispatch to LayerColor::init, which leads
    // back here without end.
    if (!Layer::init()) return false;
    // Must follow Layer::init, which sets the size to the whole design area and would overwrite
    // this one.
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    // The alpha lives on as node opacity, so a later setOpacity replaces it rather than scaling
    // it.
    setOpacity(color.a);
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, _contentSize.height)); }
void LayerColor::changeHeight(float height) { setContentSize(Size(_contentSize.width, height)); }
void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    renderer.fillRect(nodeToWorld, Rect(Vec2::ZERO, _contentSize), Color4B(_displayedColor, _displayedOpacity));
}

LayerGradient* LayerGradient::create() { return create(Color4B::BLACK, Color4B::BLACK); }

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    auto* layer = new LayerGradient();
    if (!layer->initWithColor(start, end)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end) {
    _startColor = start;
    _endColor = end;
    // The node's own colour stays white: it tints both ends.
    return LayerColor::initWithColor(Color4B::WHITE);
}

void LayerGradient::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    renderer.fillGradient(nodeToWorld, Rect(Vec2::ZERO, _contentSize),
                          tinted(_startColor, _displayedColor, _displayedOpacity),
                          tinted(_endColor, _displayedColor, _displayedOpacity));
}

}  // namespace engine
