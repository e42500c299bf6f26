#pragma once
// A rectangle of a picture file that a sprite shows. Kept in pixels as in the file (top-left
// origin); the getters without "InPixels" give points.
//
// A placeholder frame stands for a picture or frame that was not found: it has no file, its size
// comes from the sprite catalog (else 64 × 64 points), and the renderer draws it as a tinted shape.
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // `rectInPixels` in the picture; `originalSizeInPixels` the untrimmed size (the rect's when
    // empty); `offsetInPixels` the trimmed rect's centre from the untrimmed centre, y upward.
    static SpriteFrame* create(const std::string& imageFile, const Rect& rectInPixels,
                               const Size& originalSizeInPixels = Size::ZERO,
                               const Vec2& offsetInPixels = Vec2::ZERO);
    static SpriteFrame* createWithTexture(Texture2D* texture);
    static SpriteFrame* createPlaceholder(const std::string& name);
    bool init(const std::string& imageFile, const Rect& rectInPixels, const Size& originalSizeInPixels,
              const Vec2& offsetInPixels);

    const std::string& getImageFile() const { return _imageFile; }
    const Rect& getRectInPixels() const { return _rectInPixels; }
    const Size& getOriginalSizeInPixels() const { return _originalSizeInPixels; }
    const Vec2& getOffsetInPixels() const { return _offsetInPixels; }
    Rect getRect() const;
    Size getOriginalSize() const;
    Vec2 getOffset() const;

    bool isPlaceholder() const { return _placeholder; }
    // The name the placeholder stands for (its colour derives from it).
    const std::string& getPlaceholderName() const { return _placeholderName; }

private:
    std::string _imageFile;
    Rect _rectInPixels;
    Size _originalSizeInPixels;
    Vec2 _offsetInPixels;
    bool _placeholder = false;
    std::string _placeholderName;
};

}  // namespace engine
