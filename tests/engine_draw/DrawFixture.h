#pragma once
// The fixture of the drawing tests: the harness with the source asset folder and this test's
// writable folder as search paths, fresh picture, frame, animation and catalog caches, and a
// renderer that logs every primitive.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "tests/support/Harness.h"

struct DrawCall {
    std::string kind;   // "image", "placeholder", "text", "fill", "dot", "clip", "inverted-clip", "pop"
    engine::AffineTransform transform;
    engine::Rect rect;          // dest, box, fill or clip rectangle
    std::string name;           // picture file, placeholder name or text
    engine::Rect source;        // pixels, for images
    engine::Color4B color;      // tint, text or fill colour
    bool flipX = false, flipY = false, grey = false;
    std::vector<engine::Rect> holes;
    engine::TextStyle style;
};

class DrawLog : public engine::Renderer {
public:
    std::vector<DrawCall> calls;
    std::vector<DrawCall> of(const std::string& kind) const;

    void fillRect(const engine::AffineTransform& t, const engine::Rect& rect, const engine::Color4B& color) override;
    void drawImage(const engine::AffineTransform& t, const engine::Rect& dest, const std::string& file,
                   const engine::Rect& source, const engine::Color4B& tint, bool flipX, bool flipY,
                   bool grey) override;
    void drawPlaceholder(const engine::AffineTransform& t, const engine::Rect& dest, const std::string& name,
                         const engine::Color4B& tint, bool grey) override;
    void drawText(const engine::AffineTransform& t, const engine::Rect& box, const std::string& text,
                  const engine::TextStyle& style) override;
    void drawDot(const engine::AffineTransform& t, const engine::Vec2& centre, float radius,
                 const engine::Color4B& color) override;
    void pushClip(const engine::Rect& worldRect) override;
    void pushInvertedClip(const std::vector<engine::Rect>& holes) override;
    void popClip() override;
};

class DrawTest : public HarnessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the writable folder (found through the search paths by `name`).
    void writeFile(const std::string& name, const std::string& bytes);
    // The bytes of a PNG header of the given size (enough for the size reader).
    static std::string pngHeader(int width, int height);
    // Draws the running scene through a fresh log.
    DrawLog drawScene();
};
