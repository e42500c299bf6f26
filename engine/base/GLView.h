#pragma once
// The view: the device frame in pixels and the design resolution mapped onto it.
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

enum class ResolutionPolicy {
    // The whole design height is visible; the visible width follows the frame's aspect ratio.
    FIXED_HEIGHT,
    // The whole design width is visible; the visible height follows the frame's aspect ratio.
    FIXED_WIDTH,
    // The design area is stretched onto the frame.
    EXACT_FIT,
};

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

class GLView : public Ref {
public:
    static GLView* create(const std::string& title);   // frame size: the default device frame
    static GLView* createWithRect(const std::string& title, const Rect& rect);

    // Context attributes requested before a view is created.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();
    // The frame size new views get (the desktop program sets it from --device).
    static void setDefaultFrameSize(const Size& pixels);
    static Size getDefaultFrameSize();
    // Back to the standard frame (1080x1920 pixels) and context attributes (Director::reset).
    static void resetDefaults();

    const std::string& getTitle() const { return _title; }
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // The part of the design area that is on screen: its size and bottom-left origin, in points.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixels per design point.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

private:
    GLView() = default;
    void updateScale();
    std::string _title;
    Size _frameSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::FIXED_HEIGHT;
    float _scaleX = 1, _scaleY = 1;
};

}  // namespace engine
