/*
 * Stores each drawing call as a closure and runs the closures later against another renderer. The
 * arguments are captured by value, because the caller's references need not outlive the call. At
 * replay, primitives get the outer transform combined with their own and their colours faded,
 * while clips are only mapped. Pushes and pops sit in the same list as the drawing, so clips
 * enclose the same primitives as when recorded.
 */
#include "engine/render/RecordingRenderer.h"

namespace engine {

namespace {
Color4B faded(Color4B color, uint8_t opacity) {
    // The product is computed as int, so it cannot overflow, and the division rounds down: alpha
    // 200 at opacity 128 gives 25600 / 255 = 100. Opacity 255 leaves alpha unchanged.
    color.a = static_cast<uint8_t>(color.a * opacity / 255);
    return color;
}
}  // namespace

void RecordingRenderer::fillRect(const AffineTransform& t, const Rect& rect, const Color4B& color) {
    _commands.push_back([=](Renderer& r, const AffineTransform& outer, uint8_t o) {
        r.fillRect(outer * t, rect, faded(color, o));
    });
}

void RecordingRenderer::fillGradient(const AffineTransform& t, const Rect& rect, const Color4B& top,
                                     const Color4B& bottom) {
    _commands.push_back([=](Renderer& r, const AffineTransform& outer, uint8_t o) {
        r.fillGradient(outer * t, rect, faded(top, o), faded(bottom, o));
    });
}

void RecordingRenderer::drawImage(const AffineTransform& t, const Rect& dest, const std::string& imageFile,
                                  const Rect& sourcePixels, const Color4B& tint, bool flipX, bool flipY, bool grey) {
    _commands.push_back([=](Renderer& r, const AffineTransform& outer, uint8_t o) {
        r.drawImage(outer * t, dest, imageFile, sourcePixels, faded(tint, o), flipX, flipY, grey);
    });
}

void RecordingRenderer::drawPlaceholder(const AffineTransform& t, const Rect& dest, const std::string& name,
                                        const Color4B& tint, bool grey) {
    _commands.push_back([=](Renderer& r, const AffineTransform& outer, uint8_t o) {
        r.drawPlaceholder(outer * t, dest, name, faded(tint, o), grey);
    });
}

void RecordingRenderer::drawText(const AffineTransform& t, const Rect& box, const std::string& text,
                                 const TextStyle& style) {
    _commands.push_back([=](Renderer& r, const AffineTransform& outer, uint8_t o) {
        // The captured style stays untouched so that each replay fades from the recorded alpha,
        // not from an already faded one.
        TextStyle shown = style;
        shown.color = faded(style.color, o);
        shown.outlineColor = faded(style.outlineColor, o);
        r.drawText(outer * t, box, text, shown);
    });
}

void RecordingRenderer::drawDot(const AffineTransform& t, const Vec2& centre, float radius, const Color4B& color) {
    _commands.push_back([=](Renderer& r, const AffineTransform& outer, uint8_t o) {
        r.drawDot(outer * t, centre, radius, faded(color, o));
    });
}

void RecordingRenderer::pushClip(const Rect& worldRect) {
    _commands.push_back(
        [=](Renderer& r, const AffineTransform& outer, uint8_t) { r.pushClip(outer.apply(worldRect)); });
}

void RecordingRenderer::pushInvertedClip(const std::vector<Rect>& worldHoles) {
    _commands.push_back([=](Renderer& r, const AffineTransform& outer, uint8_t) {
        std::vector<Rect> holes;
        for (const Rect& hole : worldHoles) holes.push_back(outer.apply(hole));
        r.pushInvertedClip(holes);
    });
}

void RecordingRenderer::popClip() {
    _commands.push_back([](Renderer& r, const AffineTransform&, uint8_t) { r.popClip(); });
}

// Leaves the record in place, so it can be replayed any number of times until clear. The target
// must not be this recorder, since its calls would append to the list being walked.
void RecordingRenderer::replay(Renderer& target, const AffineTransform& outer, uint8_t opacity) const {
    for (const Command& command : _commands) command(target, outer, opacity);
}

}  // namespace engine
