/*
 * Records a subtree's drawing calls and replays them through a child sprite. The node and the
 * sprite share one recorder, so a later render or clear shows at the sprite's next draw. Both
 * exist only after init with a positive width and height, which clear and render rely on.
 */
#include "engine/scene/RenderTexture.h"

namespace engine {

class RenderTexture::TextureSprite : public Sprite {
public:
    static TextureSprite* create(std::shared_ptr<RecordingRenderer> record) {
        auto* sprite = createAutoreleased<TextureSprite>();
        sprite->_record = std::move(record);
        return sprite;
    }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override {
        if (getDisplayedOpacity() == 0 || !_record) return;
        _record->replay(renderer, nodeToWorld, getDisplayedOpacity());
    }

private:
    std::shared_ptr<RecordingRenderer> _record;
};

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    if (!Node::init() || width <= 0 || height <= 0) return false;
    _record = std::make_shared<RecordingRenderer>();
    _sprite = TextureSprite::create(_record);
    _sprite->setContentSize(Size(float(width), float(height)));
    addChild(_sprite.get());
    return true;
}

void RenderTexture::clear(const Color4B& color) {
    _record->clear();
    // The fill is the first entry after the wipe, so later renders land on top of it.
    if (color.a > 0) _record->fillRect(AffineTransform::identity(), Rect(Vec2::ZERO, _sprite->getContentSize()), color);
}

void RenderTexture::render(Node* node) {
    // Identity stands in for the parent's transform, so where the node's parent sits in the scene
    // has no effect.
    if (node) node->visit(*_record, AffineTransform::identity());
}

}  // namespace engine
