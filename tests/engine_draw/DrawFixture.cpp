/*
 * Turns drawing into data: every renderer call becomes one record in a list, in draw order, which
 * tests then inspect instead of pixels. The fixture visits the running scene with a fresh log each
 * time, so two drawings never mix. Around each test it sets the search paths and empties the
 * shared caches, so nothing loaded by one test reaches the next. It can also write small files for
 * a test to load, which has to happen before the object that reads them is created.
 */
#include "tests/engine_draw/DrawFixture.h"

#include <fstream>

#include "engine/actions/Animation.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/TimelineCatalog.h"

using namespace engine;

// Returns copies in draw order. A kind that was never drawn gives an empty list, which tests use
// to show that something was not drawn.
std::vector<DrawCall> DrawLog::of(const std::string& kind) const {
    std::vector<DrawCall> found;
    for (const DrawCall& call : calls)
        if (call.kind == kind) found.push_back(call);
    return found;
}

namespace {
// Fills the fields that most kinds share; whatever a caller does not set afterwards keeps its
// default.
DrawCall makeCall(const char* kind, const AffineTransform& t = {}, const Rect& rect = {},
                  const std::string& name = {}) {
    DrawCall call;
    call.kind = kind;
    call.transform = t;
    call.rect = rect;
    call.name = name;
    return call;
}
}  // namespace

void DrawLog::fillRect(const AffineTransform& t, const Rect& rect, const Color4B& color) {
    DrawCall call = makeCall("fill", t, rect);
    call.color = color;
    calls.push_back(call);
}

void DrawLog::drawImage(const AffineTransform& t, const Rect& dest, const std::string& file, const Rect& source,
                        const Color4B& tint, bool flipX, bool flipY, bool grey) {
    DrawCall call = makeCall("image", t, dest, file);
    call.source = source;
    call.color = tint;
    call.flipX = flipX;
    call.flipY = flipY;
    call.grey = grey;
    calls.push_back(call);
}

void DrawLog::drawPlaceholder(const AffineTransform& t, const Rect& dest, const std::string& name, const Color4B& tint,
                              bool grey) {
    DrawCall call = makeCall("placeholder", t, dest, name);
    call.color = tint;
    call.grey = grey;
    calls.push_back(call);
}

void DrawLog::drawText(const AffineTransform& t, const Rect& box, const std::string& text, const TextStyle& style) {
    DrawCall call = makeCall("text", t, box, text);
    call.color = style.color;
    call.style = style;
    calls.push_back(call);
}

void DrawLog::drawDot(const AffineTransform& t, const Vec2& centre, float radius, const Color4B& color) {
    // A dot is logged as its bounding square: centre (10, 10) and radius 2 give the rectangle (8,
    // 8, 4, 4).
    DrawCall call = makeCall("dot", t, Rect(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius));
    call.color = color;
    calls.push_back(call);
}

// The rectangle is already in world coordinates, so the transform is left at its default.
void DrawLog::pushClip(const Rect& worldRect) { calls.push_back(makeCall("clip", {}, worldRect)); }

void DrawLog::pushInvertedClip(const std::vector<Rect>& holes) {
    DrawCall call = makeCall("inverted-clip");
    call.holes = holes;
    calls.push_back(call);
}

void DrawLog::popClip() { calls.push_back(makeCall("pop")); }

namespace {
// These caches are singletons and outlive a single test, so they have to be emptied by hand.
void clearCaches() {
    TextureCache::getInstance()->removeAllTextures();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    AnimationCache::getInstance()->removeAllAnimations();
    SpriteCatalog::getInstance()->reload();
    TimelineCatalog::getInstance()->reload();
}
}  // namespace

void DrawTest::SetUp() {
    HarnessTest::SetUp();
    // The paths are set before the caches are cleared, so the catalogs reload with this test's
    // folders in place.
    FileUtils::getInstance()->setSearchPaths({writablePath(), std::string(MARIVELL_SOURCE_DIR) + "/assets/"});
    clearCaches();
}

void DrawTest::TearDown() {
    // Cached objects are let go while the harness is still up, hence before the base tear-down.
    clearCaches();
    HarnessTest::TearDown();
}

void DrawTest::writeFile(const std::string& name, const std::string& bytes) {
    // Binary mode keeps newline bytes inside picture data unchanged. The stream closes when the
    // function returns, so the file is complete by the time the test loads it.
    std::ofstream out(writablePath() + name, std::ios::binary);
    out << bytes;
}

std::string DrawTest::pngHeader(int width, int height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is passed explicitly because the literal contains zero bytes, at which a plain C
    // string would end.
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    // Width and height are written as four bytes each, highest first: 480 becomes 0, 0, 1, 224.
    for (int value : {width, height})
        for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((value >> shift) & 0xFF);
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

DrawLog DrawTest::drawScene() {
    DrawLog log;
    // Starting from the identity makes the logged transforms lead straight to world coordinates.
    scene()->visit(log, AffineTransform::identity());
    return log;
}
