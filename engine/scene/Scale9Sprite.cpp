#include "engine/scene/Scale9Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Splits `length` of the source into (first, middle, last) and lays them over `target`: the ends
// keep their size unless they do not fit, when they shrink in proportion and the middle vanishes.
struct Spans {
    float source[3];
    float dest[3];
};

Spans split(float length, float capStart, float capLength, float target) {
    float first = std::clamp(capStart, 0.0f, length);
    float middle = std::clamp(capLength, 0.0f, length - first);
    float last = length - first - middle;
    Spans spans{{first, middle, last}, {first, target - first - last, last}};
    if (spans.dest[1] < 0) {
        float ends = first + last;
        float shrink = ends > 0 ? target / ends : 0;
        spans.dest[0] = first * shrink;
        spans.dest[1] = 0;
        spans.dest[2] = last * shrink;
    }
    return spans;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() { return createAutoreleased<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& imageFile, const Rect& capInsets) {
    SpriteFrame* frame = nullptr;
    if (Texture2D* texture = TextureCache::getInstance()->addImage(imageFile))
        frame = SpriteFrame::createWithTexture(texture);
    else
        frame = SpriteFrame::createPlaceholder(imageFile);
    return createWithSpriteFrame(frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(frameName), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    Scale9Sprite* sprite = create();
    sprite->setCapInsets(capInsets);
    sprite->setSpriteFrame(frame);
    return sprite;
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    _frame = frame;
    setContentSize(getOriginalSize());
}

Size Scale9Sprite::getOriginalSize() const { return _frame ? _frame->getRect().size : Size::ZERO; }

std::vector<Scale9Sprite::Piece> Scale9Sprite::pieces() const {
    std::vector<Piece> result;
    Size original = getOriginalSize();
    if (original.width <= 0 || original.height <= 0) return result;
    Rect caps = _capInsets;
    if (caps.size.width <= 0 && caps.size.height <= 0 && caps.origin == Vec2::ZERO)
        caps = Rect(original.width / 3, original.height / 3, original.width / 3, original.height / 3);
    // The slice borders fall on whole pixels of the picture (the insets are in points, the picture
    // may hold two pixels per point), so each of its pixels is drawn by exactly one piece; a centre
    // thinner than a pixel keeps one, or the stretch would have nothing to draw.
    auto onPixels = [](float start, float length) {
        const float first = std::round(pixelsFromPoints(start));
        const float last = std::max(std::round(pixelsFromPoints(start + length)), length > 0 ? first + 1 : first);
        return std::pair(pointsFromPixels(first), pointsFromPixels(last - first));
    };
    const auto [left, width] = onPixels(caps.origin.x, caps.size.width);
    const auto [top, height] = onPixels(caps.origin.y, caps.size.height);
    caps = Rect(left, top, width, height);
    Spans columns = split(original.width, caps.origin.x, caps.size.width, _contentSize.width);
    Spans rows = split(original.height, caps.origin.y, caps.size.height, _contentSize.height);   // from the top
    // Each destination edge is one sum shared by the pieces on both sides of it, so neighbours meet
    // exactly and the renderer rounds them to the same pixel.
    float destBottom[3];
    destBottom[2] = 0;
    destBottom[1] = destBottom[2] + rows.dest[2];
    destBottom[0] = destBottom[1] + rows.dest[1];
    float sourceY = 0;
    for (int row = 0; row < 3; ++row) {
        float sourceX = 0, destX = 0;
        for (int column = 0; column < 3; ++column) {
            Rect source(sourceX, sourceY, columns.source[column], rows.source[row]);
            Rect dest(destX, destBottom[row], columns.dest[column], rows.dest[row]);
            if (source.size.width > 0 && source.size.height > 0 && dest.size.width > 0 && dest.size.height > 0)
                result.push_back(Piece{source, dest});
            sourceX += columns.source[column];
            destX += columns.dest[column];
        }
        sourceY += rows.source[row];
    }
    return result;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_frame || getDisplayedOpacity() == 0) return;
    Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    if (_frame->isPlaceholder()) {
        renderer.drawPlaceholder(nodeToWorld, Rect(Vec2::ZERO, _contentSize), _frame->getPlaceholderName(), tint,
                                 false);
        return;
    }
    const Rect& frameRect = _frame->getRectInPixels();
    for (const Piece& piece : pieces()) {
        Rect sourcePixels(frameRect.origin.x + pixelsFromPoints(piece.source.origin.x),
                          frameRect.origin.y + pixelsFromPoints(piece.source.origin.y),
                          pixelsFromPoints(piece.source.size.width), pixelsFromPoints(piece.source.size.height));
        renderer.drawImage(nodeToWorld, piece.dest, _frame->getImageFile(), sourcePixels, tint, false, false, false);
    }
}

}  // namespace engine
