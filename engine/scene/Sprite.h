#pragma once
// A node that shows a sprite frame. A frame or picture that cannot be found gives a placeholder
// frame (see SpriteFrame), so creating a sprite never fails. The sprite's size is its frame's
// untrimmed size in points; a content size set later stretches the picture.
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();                                  // no frame, size 0 × 0
    static Sprite* create(const std::string& imageFile);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);   // a null frame gives an empty sprite
    static Sprite* createWithTexture(Texture2D* texture);
    bool init() override;
    bool initWithFile(const std::string& imageFile);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrame(SpriteFrame* frame);

    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);   // a placeholder when the name is unknown
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    // Shows a whole picture file (a placeholder when it cannot be found).
    void setTexture(const std::string& imageFile);
    void setTexture(Texture2D* texture);
    // The picture behind the frame, null for placeholders and empty sprites.
    Texture2D* getTexture() const;
    bool isPlaceholder() const { return _frame && _frame->isPlaceholder(); }

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    // Draws the picture in grey (the stand-in for the grey shader program "shader_grey.fsh").
    void setGrey(bool grey) { _grey = grey; }
    bool isGrey() const { return _grey; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // The displayed colour and opacity as one tint.
    Color4B getTint() const { return Color4B(getDisplayedColor(), getDisplayedOpacity()); }

protected:
    // Where the frame's rectangle lands in content coordinates (trimming and flips applied).
    Rect frameDestination() const;

private:
    RefPtr<SpriteFrame> _frame;
    bool _flippedX = false, _flippedY = false;
    bool _grey = false;
};

}  // namespace engine
