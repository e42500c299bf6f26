/*
 * Shows one sprite frame, scaled to the node's content size. The create and init variants, as well
 * as the texture setters, turn their argument into a frame and end in the virtual setSpriteFrame,
 * which stores it and resets the size. Drawing then picks between nothing, a placeholder box and
 * the image, with frameDestination working out where the trimmed picture goes.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// A picture that fails to load still yields a frame, which carries the file name for the
// placeholder to show.
SpriteFrame* frameForFile(const std::string& imageFile) {
    if (Texture2D* texture = TextureCache::getInstance()->addImage(imageFile))
        return SpriteFrame::createWithTexture(texture);
    return SpriteFrame::createPlaceholder(imageFile);
}
}  // namespace

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }
Sprite* Sprite::create(const std::string& imageFile) {
    Sprite* sprite = create();
    sprite->initWithFile(imageFile);
    return sprite;
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Sprite* sprite = create();
    sprite->initWithSpriteFrameName(frameName);
    return sprite;
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->initWithSpriteFrame(frame);
    return sprite;
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture));
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithFile(const std::string& imageFile) {
    setSpriteFrame(frameForFile(imageFile));
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    setSpriteFrame(frameName);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    _frame = frame;
    // Changing the frame discards a size set earlier, so any stretching has to be applied again
    // afterwards.
    setContentSize(frame ? frame->getOriginalSize() : Size::ZERO);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(frameName));
}

void Sprite::setTexture(const std::string& imageFile) { setSpriteFrame(frameForFile(imageFile)); }

void Sprite::setTexture(Texture2D* texture) { setSpriteFrame(SpriteFrame::createWithTexture(texture)); }

Texture2D* Sprite::getTexture() const {
    if (!_frame || _frame->isPlaceholder()) return nullptr;
    return TextureCache::getInstance()->addImage(_frame->getImageFile());
}

// Needs a frame; draw checks for one first. Offsets run from the centre of the untrimmed picture
// to the centre of the trimmed part. For an original of 100 × 80, trimmed to 60 × 40 with offset
// (10, 5) and content size 200 × 80, x = 20 + 10 = 30 and y = 20 + 5 = 25; scaling by 2 and 1
// gives (60, 25, 120, 40). Flipped in x, the offset becomes -10 and the left edge 20.
Rect Sprite::frameDestination() const {
    Size original = _frame->getOriginalSize();
    Rect trimmed = _frame->getRect();
    Vec2 offset = _frame->getOffset();
    if (_flippedX) offset.x = -offset.x;
    if (_flippedY) offset.y = -offset.y;
    // A zero original side would divide by zero, so its scale falls back to 1.
    float sx = original.width > 0 ? _contentSize.width / original.width : 1;
    float sy = original.height > 0 ? _contentSize.height / original.height : 1;
    float x = (original.width - trimmed.size.width) / 2 + offset.x;
    float y = (original.height - trimmed.size.height) / 2 + offset.y;
    return Rect(x * sx, y * sy, trimmed.size.width * sx, trimmed.size.height * sy);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_frame || getDisplayedOpacity() == 0) return;
    if (_frame->isPlaceholder()) {
        renderer.drawPlaceholder(nodeToWorld, Rect(Vec2::ZERO, _contentSize), _frame->getPlaceholderName(), getTint(),
                                 _grey);
        return;
    }
    renderer.drawImage(nodeToWorld, frameDestination(), _frame->getImageFile(), _frame->getRectInPixels(), getTint(),
                       _flippedX, _flippedY, _grey);
}

}  // namespace engine
