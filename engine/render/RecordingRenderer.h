#pragma once
// A renderer that keeps what is drawn through it, to draw it again later under another transform
// and opacity (render textures draw a subtree once and show the result).
#include <functional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class RecordingRenderer : public Renderer {
public:
    void fillRect(const AffineTransform& t, const Rect& rect, const Color4B& color) override;
    void fillGradient(const AffineTransform& t, const Rect& rect, const Color4B& top, const Color4B& bottom) override;
    void drawImage(const AffineTransform& t, const Rect& dest, const std::string& imageFile, const Rect& sourcePixels,
                   const Color4B& tint, bool flipX, bool flipY, bool grey) override;
    void drawPlaceholder(const AffineTransform& t, const Rect& dest, const std::string& name, const Color4B& tint,
                         bool grey) override;
    void drawText(const AffineTransform& t, const Rect& box, const std::string& text, const TextStyle& style) override;
    void drawDot(const AffineTransform& t, const Vec2& centre, float radius, const Color4B& color) override;
    void pushClip(const Rect& worldRect) override;
    void pushInvertedClip(const std::vector<Rect>& worldHoles) override;
    void popClip() override;

    // Draws the record through `target`, its coordinates mapped by `outer`, alpha × opacity / 255.
    void replay(Renderer& target, const AffineTransform& outer, uint8_t opacity) const;
    void clear() { _commands.clear(); }

private:
    using Command = std::function<void(Renderer&, const AffineTransform&, uint8_t)>;
    std::vector<Command> _commands;
};

}  // namespace engine
