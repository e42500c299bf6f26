/*
 * Maps node-space shapes, pictures and text to output pixels and draws them with SDL, between
 * beginFrame, which sets the mapping and clears, and endFrame. Plain clips form a stack of pixel
 * rectangles whose top is SDL's clip. While an inverted clip is open, the public draw and clip
 * calls are recorded instead, and the matching popClip replays them once for each rectangle left
 * outside the holes. The private drawing helpers do not look at that state, so a public method
 * must test `_inverted` before it calls them.
 */
#include "desktop/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "desktop/PlaceholderColor.h"

using engine::AffineTransform;
using engine::Color4B;
using engine::Rect;
using engine::Vec2;

namespace {

SDL_Color sdlColor(const Color4B& c) {
    return {c.r, c.g, c.b, c.a};
}

uint8_t luminance(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint8_t>((r * 77 + g * 150 + b * 29) >> 8);
}

// The tint multiplies the base channel by channel, with 255 leaving it unchanged: 230 tinted by
// 128 gives 230 * 128 / 255 = 115. Grey is taken after the tint, and alpha comes from the tint
// alone.
Color4B tinted(const engine::Color3B& base, const Color4B& tint, bool grey) {
    Color4B c(static_cast<uint8_t>(base.r * tint.r / 255), static_cast<uint8_t>(base.g * tint.g / 255),
              static_cast<uint8_t>(base.b * tint.b / 255), tint.a);
    if (grey) c.r = c.g = c.b = luminance(c.r, c.g, c.b);
    return c;
}

// How many output pixels one unit of node space covers vertically (text is rendered at that size).
float pixelsPerUnit(const AffineTransform& t, const ViewMapping& m) {
    // (c, d) is where the transform sends the unit y vector, so its length is the vertical scale
    // whatever the rotation.
    return std::sqrt(t.c * t.c + t.d * t.d) * m.scaleY();
}

// Builds the points for drawFan: the centre first, then six points on each corner's arc, going
// round from the top-right corner in node space, where y points up. The arcs' ends are joined by
// the straight sides. That makes 1 + 4 * 6 points plus the closing one, 26 in all. The radius must
// not exceed half the shorter side, or the arcs would cross.
std::vector<Vec2> roundedRect(const Rect& r, float radius) {
    std::vector<Vec2> points;
    points.push_back({r.getMidX(), r.getMidY()});
    constexpr int steps = 5;
    const Vec2 centres[4] = {{r.getMaxX() - radius, r.getMaxY() - radius},
                             {r.getMinX() + radius, r.getMaxY() - radius},
                             {r.getMinX() + radius, r.getMinY() + radius},
                             {r.getMaxX() - radius, r.getMinY() + radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= steps; ++i) {
            float angle = static_cast<float>(M_PI / 2 * (corner + static_cast<float>(i) / steps));
            points.push_back(centres[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    // Repeats the first rim point, since drawFan does not close the ring itself.
    points.push_back(points[1]);
    return points;
}

// The software renderer cuts a rectangle's position and size to whole pixels one by one, which
// opens one-pixel gaps between the pieces of a stretched picture. A quad square to the pixel grid
// (at `topLeft`, spanned by `across` and `down`) gets its edges rounded to pixel borders instead, so
// rectangles sharing an edge meet exactly on any renderer; the result is the rectangle SDL turns
// about its centre. Other quads are left as they are.
std::optional<SDL_FRect> onWholePixels(const Vec2& topLeft, const Vec2& across, const Vec2& down) {
    const bool level = std::fabs(across.y) < 1e-3f && std::fabs(down.x) < 1e-3f;
    const bool upright = std::fabs(across.x) < 1e-3f && std::fabs(down.y) < 1e-3f;
    if (!level && !upright) return std::nullopt;
    // The corner opposite topLeft. Either one may be the smaller on screen when the picture is
    // mirrored or turned, hence the min and max below.
    const Vec2 far = topLeft + across + down;
    // Two pieces spanning 0 to 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to 21: the shared edge
    // rounds the same way for both.
    const float left = std::round(std::min(topLeft.x, far.x)), right = std::round(std::max(topLeft.x, far.x));
    const float top = std::round(std::min(topLeft.y, far.y)), bottom = std::round(std::max(topLeft.y, far.y));
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    // A quarter-turned picture is laid out unturned, then turned: its width runs down the screen.
    const float w = level ? right - left : bottom - top, h = level ? bottom - top : right - left;
    // For an upright quad covering x 0 to 10 and y 0 to 21 this is {-5.5, 5.5, 21, 10}; the
    // quarter turn about its centre (5, 10.5) brings it back onto whole pixels.
    return SDL_FRect{cx - w / 2, cy - h / 2, w, h};
}

}  // namespace

// The renderer must outlive this object, since the members destroy their textures with it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer), _images(renderer), _text(renderer) {}

void SdlRenderer::beginFrame(const Rect& visibleRect) {
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    // An empty visible area or output is replaced by one of size 1, so the mapping never works
    // with a zero size.
    _mapping.visible = visibleRect.size.width > 0 && visibleRect.size.height > 0 ? visibleRect : Rect(0, 0, 1, 1);
    _mapping.pixelWidth = std::max(1, w);
    _mapping.pixelHeight = std::max(1, h);
    // Clips left over from the last frame are dropped, along with a recording that was never
    // popped.
    _clips.clear();
    _inverted.reset();
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Geometry without a texture blends by this mode, so translucent fills and dots depend on it.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
}

// Does not present the picture; that is left to the caller, who can still read the pixels back
// first.
void SdlRenderer::endFrame() {
    _text.endFrame();
}

void SdlRenderer::drawQuad(const AffineTransform& t, const Corner (&corners)[4], SDL_Texture* texture) {
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = _mapping.toPixels(t.apply(corners[i].point));
        vertices[i] = {{p.x, p.y}, corners[i].color, corners[i].uv};
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must come in
    // order around the quad.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture, vertices, 4, indices, 6);
}

void SdlRenderer::drawFan(const AffineTransform& t, const std::vector<Vec2>& points, SDL_Color color) {
    // Fewer than three points enclose no area.
    if (points.size() < 3) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const auto& point : points) {
        Vec2 p = _mapping.toPixels(t.apply(point));
        vertices.push_back({{p.x, p.y}, color, {0, 0}});
    }
    std::vector<int> indices;
    // Each triangle joins point 0 to two neighbouring rim points: four points give 0,1,2 and
    // 0,2,3. The last point is not joined back to point 1.
    for (size_t i = 1; i + 1 < points.size(); ++i) indices.insert(indices.end(), {0, int(i), int(i + 1)});
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::fillRect(const AffineTransform& t, const Rect& rect, const Color4B& color) {
    if (_inverted) return _inverted->drawn.fillRect(t, rect, color);
    fillGradient(t, rect, color, color);
}

void SdlRenderer::fillGradient(const AffineTransform& t, const Rect& r, const Color4B& top, const Color4B& bottom) {
    if (_inverted) return _inverted->drawn.fillGradient(t, r, top, bottom);
    const SDL_Color up = sdlColor(top), down = sdlColor(bottom);
    // Node y points up, so the minY corners take the bottom colour. SDL blends between the
    // corners.
    const Corner corners[4] = {{{r.getMinX(), r.getMinY()}, down, {0, 0}},
                               {{r.getMaxX(), r.getMinY()}, down, {0, 0}},
                               {{r.getMaxX(), r.getMaxY()}, up, {0, 0}},
                               {{r.getMinX(), r.getMaxY()}, up, {0, 0}}};
    drawQuad(t, corners, nullptr);
}

void SdlRenderer::drawImage(const AffineTransform& t, const Rect& dest, const std::string& imageFile,
                            const Rect& src, const Color4B& tint, bool flipX, bool flipY, bool grey) {
    if (_inverted) return _inverted->drawn.drawImage(t, dest, imageFile, src, tint, flipX, flipY, grey);
    SDL_Texture* texture = _images.texture(imageFile, grey);
    int tw = 0, th = 0;
    // A missing or unusable picture still shows up, as a coloured shape in the same place.
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw == 0 || th == 0) {
        drawPlaceholder(t, dest, imageFile, tint, grey);
        return;
    }
    // Only a sheared picture gets past this line.
    if (copyImage(t, dest, texture, src, tw, th, tint, flipX, flipY)) return;
    float u0 = src.getMinX() / tw, u1 = src.getMaxX() / tw;
    float v0 = src.getMinY() / th, v1 = src.getMaxY() / th;   // v0: the picture's top row
    // An empty source rectangle stands for the whole picture.
    if (src.size.width <= 0 || src.size.height <= 0) u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const SDL_Color c = sdlColor(tint);
    // Texture rows run downwards while node y runs upwards, so the bottom corners take v1.
    const Corner corners[4] = {{{dest.getMinX(), dest.getMinY()}, c, {u0, v1}},
                               {{dest.getMaxX(), dest.getMinY()}, c, {u1, v1}},
                               {{dest.getMaxX(), dest.getMaxY()}, c, {u1, v0}},
                               {{dest.getMinX(), dest.getMaxY()}, c, {u0, v0}}};
    drawQuad(t, corners, texture);
}

bool SdlRenderer::copyImage(const AffineTransform& t, const Rect& dest, SDL_Texture* texture, const Rect& src, int tw,
                            int th, const Color4B& tint, bool flipX, bool flipY) {
    // A picture that is only moved, scaled, turned or mirrored is copied as a rectangle: cheaper
    // than two triangles, and the software renderer's textured triangles read past a picture's
    // last row. Sheared pictures take the triangles.
    const Vec2 topLeft = _mapping.toPixels(t.apply(Vec2(dest.getMinX(), dest.getMaxY())));
    const Vec2 across = _mapping.toPixels(t.apply(Vec2(dest.getMaxX(), dest.getMaxY()))) - topLeft;
    const Vec2 down = _mapping.toPixels(t.apply(Vec2(dest.getMinX(), dest.getMinY()))) - topLeft;
    const float width = across.length(), height = down.length();
    // A quad squashed to nothing has nothing to draw; true keeps the caller from trying the
    // triangles.
    if (width <= 0 || height <= 0) return true;
    // The dot product over both lengths is the cosine of the angle between the edges; beyond 0.001
    // they are not square to each other.
    if (std::fabs(across.x * down.x + across.y * down.y) > 1e-3f * width * height) return false;
    // Pixel y points down, so an unmirrored picture has a positive cross product: across (10, 0)
    // and down (0, 5) give 50. Mirrored left to right, across is (-10, 0) and the result is -50.
    const bool mirrored = across.x * down.y - across.y * down.x < 0;
    const Vec2 centre = topLeft + across * 0.5f + down * 0.5f;
    SDL_FRect to{centre.x - width / 2, centre.y - height / 2, width, height};
    if (const auto snapped = onWholePixels(topLeft, across, down)) to = *snapped;
    SDL_Rect from{0, 0, tw, th};
    if (src.size.width > 0 && src.size.height > 0) {
        // Edges rounded, not origin and size apart: neighbouring rectangles of a picture stay apart.
        const int x0 = static_cast<int>(std::lround(src.getMinX())), y0 = static_cast<int>(std::lround(src.getMinY()));
        // A source from 10.5 to 20.5 becomes 11 to 21, and its neighbour starts at 21.
        from = {x0, y0, static_cast<int>(std::lround(src.getMaxX())) - x0,
                static_cast<int>(std::lround(src.getMaxY())) - y0};
    }
    // The angle follows the across edge alone, so mirroring is made up for by a vertical flip: the
    // mirrored example above is turned by 180 degrees and flipped vertically, which equals a
    // left-right mirror. Mirroring and flipY together cancel out.
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | ((flipY != mirrored) ? SDL_FLIP_VERTICAL : 0);
    const double angle = std::atan2(across.y, across.x) * 180.0 / M_PI;
    const SDL_Color c = sdlColor(tint);
    // The texture is shared by all draws of this picture and keeps its modulation, so both values
    // are set before each copy, even for a white tint.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // The null centre makes SDL turn the picture about the middle of `to`, which is why `to` was
    // built around the quad's centre.
    SDL_RenderCopyExF(_renderer, texture, &from, &to, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

void SdlRenderer::drawPlaceholder(const AffineTransform& t, const Rect& dest, const std::string& name,
                                  const Color4B& tint, bool grey) {
    if (_inverted) return _inverted->drawn.drawPlaceholder(t, dest, name, tint, grey);
    if (dest.size.width <= 0 || dest.size.height <= 0) return;
    float radius = std::min(dest.size.width, dest.size.height) * 0.2f;
    drawFan(t, roundedRect(dest, radius), sdlColor(tinted(placeholderColor(name), tint, grey)));
}

void SdlRenderer::drawText(const AffineTransform& t, const Rect& box, const std::string& text,
                           const engine::TextStyle& style) {
    if (_inverted) return _inverted->drawn.drawText(t, box, text, style);
    const float scale = pixelsPerUnit(t, _mapping);
    if (scale <= 0 || style.fontSize <= 0) return;
    // Rendering at the final pixel size keeps text sharp: font size 40 at scale 0.5 is rendered at
    // 20 pixels. Tiny text still gets one pixel.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
    // A wanted outline never rounds away to nothing, but a size of zero stays zero.
    const int outline = style.outlineSize > 0 ? std::max(1, static_cast<int>(std::lround(style.outlineSize * scale))) : 0;
    const SdlText::Rendered& r = _text.render(text, style, pixelSize, outline);
    if (!r.fill) return;

    // Back from pixels to node units, because drawQuad applies the transform and so the scale
    // again.
    const float w = r.width / scale, h = r.height / scale;
    // Left and top alignment are the starting values; `top` is the upper edge, as y points up.
    float left = box.getMinX(), top = box.getMaxY();
    if (style.hAlignment == engine::TextHAlignment::CENTER) left = box.getMidX() - w / 2;
    if (style.hAlignment == engine::TextHAlignment::RIGHT) left = box.getMaxX() - w;
    if (style.vAlignment == engine::TextVAlignment::CENTER) top = box.getMidY() + h / 2;
    if (style.vAlignment == engine::TextVAlignment::BOTTOM) top = box.getMinY() + h;
    // A box without height has no room to align in: the text stands on its lower edge, whatever
    // the vertical alignment.
    if (box.size.height <= 0) top = box.getMinY() + h;

    // The size is asked of each texture, since fill and outline may differ in size.
    auto quad = [&](SDL_Texture* texture, const Color4B& color, float inset) {
        const SDL_Color c = sdlColor(color);
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        const float x0 = left + inset, y1 = top - inset, x1 = x0 + tw / scale, y0 = y1 - th / scale;
        const Corner corners[4] = {{{x0, y0}, c, {0, 1}}, {{x1, y0}, c, {1, 1}}, {{x1, y1}, c, {1, 0}},
                                   {{x0, y1}, c, {0, 0}}};
        drawQuad(t, corners, texture);
    };
    // The outline goes first so that the fill covers its inner part; the fill is moved right and
    // down by the outline's width to sit in the middle.
    if (r.outline) quad(r.outline, style.outlineColor, 0);
    quad(r.fill, style.color, r.outlinePixels / scale);
}

void SdlRenderer::drawDot(const AffineTransform& t, const Vec2& centre, float radius, const Color4B& color) {
    if (_inverted) return _inverted->drawn.drawDot(t, centre, radius, color);
    if (radius <= 0) return;
    std::vector<Vec2> points{centre};
    constexpr int steps = 12;
    // The last step repeats the first rim point and closes the circle: 12 triangles around the
    // centre.
    for (int i = 0; i <= steps; ++i) {
        float angle = static_cast<float>(2 * M_PI * i / steps);
        points.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    drawFan(t, points, sdlColor(color));
}

SDL_Rect SdlRenderer::pixelRect(const Rect& worldRect) const {
    Vec2 topLeft = _mapping.toPixels({worldRect.getMinX(), worldRect.getMaxY()});
    Vec2 bottomRight = _mapping.toPixels({worldRect.getMaxX(), worldRect.getMinY()});
    // Rounded outwards so that partly covered pixels count: x from 10.3 to 20.2 gives x = 10 and a
    // width of 21 - 10 = 11.
    SDL_Rect rect{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)), 0, 0};
    rect.w = std::max(0, static_cast<int>(std::ceil(bottomRight.x)) - rect.x);
    rect.h = std::max(0, static_cast<int>(std::ceil(bottomRight.y)) - rect.y);
    return rect;
}

void SdlRenderer::pushClip(const Rect& worldRect) {
    if (_inverted) {
        // Counted so that popClip can tell this clip's pop from the one that ends the recording.
        ++_inverted->nestedClips;
        return _inverted->drawn.pushClip(worldRect);
    }
    pushPixelClip(pixelRect(worldRect));
}

// Takes its rectangle in pixels and stores it already cut by the clip below, so the top of the
// stack is the whole effective clip. Without overlap an empty rectangle is pushed, which keeps
// pushes and pops paired.
void SdlRenderer::pushPixelClip(SDL_Rect rect) {
    if (!_clips.empty()) {
        SDL_Rect both{0, 0, 0, 0};
        if (!SDL_IntersectRect(&rect, &_clips.back(), &both)) both = {0, 0, 0, 0};
        rect = both;
    }
    _clips.push_back(rect);
    applyClip();
}

void SdlRenderer::pushInvertedClip(const std::vector<Rect>& worldHoles) {
    if (_inverted) {
        ++_inverted->nestedClips;
        return _inverted->drawn.pushInvertedClip(worldHoles);
    }
    _inverted = std::make_unique<InvertedClip>();
    // The holes are fixed in pixels now, but nothing goes onto `_clips`; the surrounding clip is
    // applied when the recording is replayed.
    for (const Rect& hole : worldHoles) _inverted->holes.push_back(pixelRect(hole));
}

void SdlRenderer::popClip() {
    // Clips close innermost first: one opened during the recording is popped in the recorder, and
    // only a pop with none left open ends the recording.
    if (_inverted && _inverted->nestedClips > 0) {
        --_inverted->nestedClips;
        return _inverted->drawn.popClip();
    }
    if (_inverted) {
        // Taken off first: the replay draws for real, and an inverted clip inside it records anew.
        const std::unique_ptr<InvertedClip> clip = std::move(_inverted);
        drawOutsideHoles(*clip);
        return;
    }
    if (!_clips.empty()) _clips.pop_back();
    applyClip();
}

// Expects `_inverted` to be empty, or the replay would be recorded instead of drawn. With bounds
// of 100 by 100 and a hole from 40 to 60 both ways, the cuts are 0, 40, 60 and 100, and the
// content is replayed four times: into the full strips above and below the hole and the pieces
// left and right of it.
void SdlRenderer::drawOutsideHoles(const InvertedClip& clip) {
    const SDL_Rect bounds = _clips.empty() ? SDL_Rect{0, 0, _mapping.pixelWidth, _mapping.pixelHeight} : _clips.back();
    if (bounds.w <= 0 || bounds.h <= 0) return;
    // Cut the bounds along every hole edge; each cell of that grid lies wholly inside or outside
    // each hole, so the cells outside all holes cover the shown part exactly once.
    std::vector<int> xs{bounds.x, bounds.x + bounds.w}, ys{bounds.y, bounds.y + bounds.h};
    for (const SDL_Rect& hole : clip.holes) {
        // Clamping turns a hole edge beyond the bounds into a bounds edge, which the removal of
        // duplicates below drops again.
        for (int x : {hole.x, hole.x + hole.w}) xs.push_back(std::clamp(x, bounds.x, bounds.x + bounds.w));
        for (int y : {hole.y, hole.y + hole.h}) ys.push_back(std::clamp(y, bounds.y, bounds.y + bounds.h));
    }
    for (auto* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    // Tests the unclamped holes; as the cuts follow their edges, a cell that is not wholly inside
    // a hole does not touch it.
    auto inHole = [&](int x0, int y0, int x1, int y1) {
        for (const SDL_Rect& h : clip.holes)
            if (h.x <= x0 && x1 <= h.x + h.w && h.y <= y0 && y1 <= h.y + h.h) return true;
        return false;
    };
    // Each call replays the whole recording, so neighbouring shown cells of a row are joined into
    // one rectangle first.
    auto draw = [&](const SDL_Rect& rect) {
        pushPixelClip(rect);
        clip.drawn.replay(*this, AffineTransform::identity(), 255);
        popClip();
    };
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        const int y0 = ys[row], y1 = ys[row + 1];
        size_t start = 0;   // the first column of the run of shown cells being gathered
        for (size_t col = 0; col + 1 < xs.size(); ++col) {
            if (inHole(xs[col], y0, xs[col + 1], y1)) {
                // In the example's middle row, column 1 is the hole: columns 0 to 0 are drawn as x
                // 0 to 40, and the next run starts at column 2.
                if (col > start) draw({xs[start], y0, xs[col] - xs[start], y1 - y0});
                start = col + 1;
            }
        }
        // Draws the run that reaches the right edge; there is none when the last column lies in a
        // hole.
        if (start + 1 < xs.size()) draw({xs[start], y0, xs.back() - xs[start], y1 - y0});
    }
}

// Hands the top of the stack to SDL; needed after each push or pop, since SDL keeps its own copy
// of the rectangle.
void SdlRenderer::applyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    SDL_Rect rect = _clips.back();
    // An empty rectangle may read as "no clipping" to SDL; a one-pixel rect off the output clips everything.
    if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer, &rect);
}
