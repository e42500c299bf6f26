/*
 * Turns strings into textures and keeps them between frames. A lookup by font file, text, size,
 * outline and alignment returns the stored result; a miss opens the font if needed, draws the
 * glyphs and stores the textures. The end-of-frame sweep drops entries that were not asked for,
 * while opened fonts stay until destruction.
 */
#include "desktop/SdlText.h"

#include "engine/render/TextMetrics.h"

namespace {

// Used when the resolver names no file for the text.
const char* const FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

int wrappedAlign(engine::TextHAlignment a) {
    switch (a) {
        case engine::TextHAlignment::CENTER: return TTF_WRAPPED_ALIGN_CENTER;
        case engine::TextHAlignment::RIGHT: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

SDL_Texture* toTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void destroy(SdlText::Rendered& r) {
    if (r.fill) SDL_DestroyTexture(r.fill);
    if (r.outline) SDL_DestroyTexture(r.outline);
    r = {};
}

}  // namespace

// TTF_Init returns 0 on success; after a failure no font is opened and each text gets null
// textures.
SdlText::SdlText(SDL_Renderer* renderer) : _renderer(renderer), _ttfReady(TTF_Init() == 0) {}

// The order matters: fonts must be closed before TTF_Quit, and the renderer must still exist while
// its textures are destroyed.
SdlText::~SdlText() {
    for (auto& [key, entry] : _texts) destroy(entry.rendered);
    for (auto& [key, f] : _fonts)
        if (f) TTF_CloseFont(f);
    if (_ttfReady) TTF_Quit();
}

// The face the label measured the text with, so that drawn text fits its box.
std::string SdlText::fontFileFor(const std::string& fontName, const std::string& text) const {
    engine::FontFace face = engine::text::resolveFace(fontName, text);
    return face.file.empty() ? FALLBACK_FONT : face.file;
}

TTF_Font* SdlText::font(const std::string& file, int pixelSize) {
    // A failed open leaves null in the map, so the same file and size are not tried again.
    auto [it, added] = _fonts.try_emplace({file, pixelSize}, nullptr);
    if (added && _ttfReady) it->second = TTF_OpenFont(file.c_str(), pixelSize);
    return it->second;
}

const SdlText::Rendered& SdlText::render(const std::string& text, const engine::TextStyle& style, int pixelSize,
                                         int outlinePixels) {
    static const Rendered nothing;
    if (text.empty()) return nothing;
    const std::string file = fontFileFor(style.fontName, text);
    // Colour is not part of the key because the glyphs are white, so one entry serves every tint.
    Key key{file, text, pixelSize, outlinePixels, static_cast<int>(style.hAlignment)};
    auto found = _texts.find(key);
    if (found != _texts.end()) {
        found->second.usedThisFrame = true;
        return found->second.rendered;
    }

    // Stored before anything can fail, so a text that cannot be drawn is not retried each frame.
    // Map references survive later inserts, so the returned one holds until endFrame erases the
    // entry.
    Entry& entry = _texts[key];
    TTF_Font* f = font(file, pixelSize);
    if (!f) return entry.rendered;
    const SDL_Color white{255, 255, 255, 255};
    // The font object is shared by texts of this file and size, so alignment and outline are set
    // again for each.
    TTF_SetFontWrappedAlign(f, wrappedAlign(style.hAlignment));
    TTF_SetFontOutline(f, 0);
    SDL_Surface* fill = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0);
    if (!fill) return entry.rendered;
    entry.rendered.width = fill->w;
    entry.rendered.height = fill->h;
    entry.rendered.fill = toTexture(_renderer, fill);
    SDL_FreeSurface(fill);
    if (outlinePixels > 0) {
        TTF_SetFontOutline(f, outlinePixels);
        SDL_Surface* outline = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0);
        TTF_SetFontOutline(f, 0);
        if (outline) {
            entry.rendered.outline = toTexture(_renderer, outline);
            entry.rendered.width = outline->w;
            entry.rendered.height = outline->h;
            entry.rendered.outlinePixels = outlinePixels;
            SDL_FreeSurface(outline);
        }
    }
    return entry.rendered;
}

void SdlText::endFrame() {
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (!it->second.usedThisFrame) {
            destroy(it->second.rendered);
            it = _texts.erase(it);
        } else {
            // A text rendered in frame 1 survives that frame's sweep with the flag cleared; if
            // frame 2 does not ask for it, the second sweep frees it.
            it->second.usedThisFrame = false;
            ++it;
        }
    }
}
