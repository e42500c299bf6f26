/*
 * Builds frames from a file name and a pixel rectangle, and converts to points only when a getter
 * asks. Each factory goes through the four-argument create and so through init; a placeholder is
 * an ordinary frame marked afterwards. Since the content scale is read at each call, one frame can
 * give different points once that scale changes.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/MissingPictures.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& imageFile, const Rect& rectInPixels,
                                 const Size& originalSizeInPixels, const Vec2& offsetInPixels) {
    return createAutoreleased<SpriteFrame>(imageFile, rectInPixels, originalSizeInPixels, offsetInPixels);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    Size pixels = texture->getContentSizeInPixels();
    // Only the name and the size are taken over; the frame holds no reference to the texture.
    return create(texture->getFileName(), Rect(Vec2::ZERO, pixels));
}

SpriteFrame* SpriteFrame::createPlaceholder(const std::string& name) {
    MissingPictures::report(name);
    Size points = SpriteCatalog::getInstance()->placeholderSize(name);
    // The catalog speaks in points while a frame stores pixels: at a content scale of 2, 64 points
    // become 128 pixels, and getRect gives 64 again.
    Size pixels(pixelsFromPoints(points.width), pixelsFromPoints(points.height));
    SpriteFrame* frame = create("", Rect(Vec2::ZERO, pixels));
    frame->_placeholder = true;
    frame->_placeholderName = name;
    return frame;
}

bool SpriteFrame::init(const std::string& imageFile, const Rect& rectInPixels, const Size& originalSizeInPixels,
                       const Vec2& offsetInPixels) {
    _imageFile = imageFile;
    _rectInPixels = rectInPixels;
    // A zero size stands for an untrimmed picture.
    _originalSizeInPixels = originalSizeInPixels == Size::ZERO ? rectInPixels.size : originalSizeInPixels;
    _offsetInPixels = offsetInPixels;
    return true;
}

Rect SpriteFrame::getRect() const {
    return Rect(pointsFromPixels(_rectInPixels.origin.x), pointsFromPixels(_rectInPixels.origin.y),
                pointsFromPixels(_rectInPixels.size.width), pointsFromPixels(_rectInPixels.size.height));
}

Size SpriteFrame::getOriginalSize() const {
    return Size(pointsFromPixels(_originalSizeInPixels.width), pointsFromPixels(_originalSizeInPixels.height));
}

Vec2 SpriteFrame::getOffset() const {
    return Vec2(pointsFromPixels(_offsetInPixels.x), pointsFromPixels(_offsetInPixels.y));
}

}  // namespace engine
