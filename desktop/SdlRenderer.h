#pragma once
// Draws the node tree's primitives with an SDL_Renderer (a window's, or a software renderer onto a
// surface for screenshots without a window). Shapes and pictures go through SDL_RenderGeometry, so
// rotation, scale and flips of the node transform are drawn as they are.
#include <SDL.h>

#include <memory>
#include <vector>

#include "desktop/SdlImages.h"
#include "desktop/SdlText.h"
#include "desktop/ViewMapping.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Renderer.h"

class SdlRenderer : public engine::Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);   // not owned

    void beginFrame(const engine::Rect& visibleRect) override;
    void endFrame() override;
    void fillRect(const engine::AffineTransform& t, const engine::Rect& rect, const engine::Color4B& color) override;
    void fillGradient(const engine::AffineTransform& t, const engine::Rect& rect, const engine::Color4B& top,
                      const engine::Color4B& bottom) override;
    void drawImage(const engine::AffineTransform& t, const engine::Rect& dest, const std::string& imageFile,
                   const engine::Rect& sourcePixels, const engine::Color4B& tint, bool flipX, bool flipY,
                   bool grey) override;
    void drawPlaceholder(const engine::AffineTransform& t, const engine::Rect& dest, const std::string& name,
                         const engine::Color4B& tint, bool grey) override;
    void drawText(const engine::AffineTransform& t, const engine::Rect& box, const std::string& text,
                  const engine::TextStyle& style) override;
    void drawDot(const engine::AffineTransform& t, const engine::Vec2& centre, float radius,
                 const engine::Color4B& color) override;
    void pushClip(const engine::Rect& worldRect) override;
    // SDL clips to one rectangle only: what is drawn inside an inverted clip is kept and drawn at
    // its pop, once into each rectangle of the part of the current clip outside the holes.
    void pushInvertedClip(const std::vector<engine::Rect>& worldHoles) override;
    void popClip() override;

    const ViewMapping& mapping() const { return _mapping; }

private:
    struct Corner {
        engine::Vec2 point;   // node coordinates
        SDL_Color color;
        SDL_FPoint uv;
    };
    // Corners in order around the quad: bottom-left, bottom-right, top-right, top-left.
    void drawQuad(const engine::AffineTransform& t, const Corner (&corners)[4], SDL_Texture* texture);
    // False when the transform shears the picture, which only the triangles can draw.
    bool copyImage(const engine::AffineTransform& t, const engine::Rect& dest, SDL_Texture* texture,
                   const engine::Rect& src, int tw, int th, const engine::Color4B& tint, bool flipX, bool flipY);
    // A convex polygon drawn as a fan around its first point.
    void drawFan(const engine::AffineTransform& t, const std::vector<engine::Vec2>& points, SDL_Color color);
    struct InvertedClip {
        std::vector<SDL_Rect> holes;   // pixels
        engine::RecordingRenderer drawn;
        int nestedClips = 0;           // clips pushed inside it and not popped yet
    };
    // The pixels a rectangle in design points touches.
    SDL_Rect pixelRect(const engine::Rect& worldRect) const;
    void pushPixelClip(SDL_Rect rect);
    void drawOutsideHoles(const InvertedClip& clip);
    void applyClip();

    SDL_Renderer* _renderer;
    SdlImages _images;
    SdlText _text;
    ViewMapping _mapping;
    std::vector<SDL_Rect> _clips;
    std::unique_ptr<InvertedClip> _inverted;   // the inverted clip being recorded, if any
};
