#pragma once
// The drawing backend nodes draw through. Coordinates passed in are node-local, with the transform
// that maps them to design points (world space, y upward, origin at the bottom-left of the design
// area). Every primitive defaults to doing nothing, so the null renderer is the base class itself.
#include <string>
#include <vector>

#include "engine/core/AffineTransform.h"
#include "engine/core/Geometry.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextStyle {
    std::string fontName;   // a font family name or a font file
    float fontSize = 20;
    Color4B color = Color4B::WHITE;
    Color4B outlineColor = Color4B::BLACK;
    int outlineSize = 0;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // `visibleRect` is the part of the design area that is on screen, in design points.
    virtual void beginFrame(const Rect& visibleRect) { (void)visibleRect; }
    virtual void endFrame() {}

    virtual void fillRect(const AffineTransform& t, const Rect& rect, const Color4B& color) {
        (void)t, (void)rect, (void)color;
    }
    virtual void fillGradient(const AffineTransform& t, const Rect& rect, const Color4B& top, const Color4B& bottom) {
        (void)t, (void)rect, (void)top, (void)bottom;
    }
    // A picture file (resolved through the search paths), `sourcePixels` a rectangle of it in pixels
    // (top-left origin, as in the file), drawn into `dest` (node coordinates).
    virtual void drawImage(const AffineTransform& t, const Rect& dest, const std::string& imageFile,
                           const Rect& sourcePixels, const Color4B& tint, bool flipX, bool flipY, bool grey) {
        (void)t, (void)dest, (void)imageFile, (void)sourcePixels, (void)tint, (void)flipX, (void)flipY, (void)grey;
    }
    // A stand-in for a missing picture: a tinted rounded shape whose colour derives from `name`.
    virtual void drawPlaceholder(const AffineTransform& t, const Rect& dest, const std::string& name,
                                 const Color4B& tint, bool grey) {
        (void)t, (void)dest, (void)name, (void)tint, (void)grey;
    }
    // `text` comes broken into lines at '\n' (labels wrap it); each line is aligned in `box` by the
    // style's alignments.
    virtual void drawText(const AffineTransform& t, const Rect& box, const std::string& text, const TextStyle& style) {
        (void)t, (void)box, (void)text, (void)style;
    }
    virtual void drawDot(const AffineTransform& t, const Vec2& centre, float radius, const Color4B& color) {
        (void)t, (void)centre, (void)radius, (void)color;
    }
    // Clipping to a rectangle in design points; nested clips intersect.
    virtual void pushClip(const Rect& worldRect) { (void)worldRect; }
    // Clipping that keeps everything outside the holes (design points); undone by popClip. A
    // backend without it clips nothing (it pushes an unbounded clip, so the pops still pair up).
    virtual void pushInvertedClip(const std::vector<Rect>& worldHoles) {
        (void)worldHoles;
        pushClip(Rect(-1e9f, -1e9f, 2e9f, 2e9f));
    }
    virtual void popClip() {}
};

// Draws nothing: the renderer of headless runs and tests.
using NullRenderer = Renderer;

}  // namespace engine
