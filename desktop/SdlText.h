#pragma once
// Text rendered with SDL2_ttf into textures, cached while it stays on screen, in the face the label
// measured it with. The text arrives laid out: lines break only at its new-line characters.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/Renderer.h"

class SdlText {
public:
    struct Rendered {
        SDL_Texture* fill = nullptr;      // white glyphs, tinted when drawn
        SDL_Texture* outline = nullptr;   // white outline glyphs, or null
        int width = 0, height = 0;        // pixels of the whole text (the outline's when there is one)
        int outlinePixels = 0;
    };

    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // Null textures when the text is empty or no font could be opened.
    const Rendered& render(const std::string& text, const engine::TextStyle& style, int pixelSize,
                           int outlinePixels);
    // Frees the texts not used since the previous call (called once a frame).
    void endFrame();

private:
    using Key = std::tuple<std::string, std::string, int, int, int>;
    struct Entry {
        Rendered rendered;
        bool usedThisFrame = true;
    };
    TTF_Font* font(const std::string& file, int pixelSize);
    std::string fontFileFor(const std::string& fontName, const std::string& text) const;

    SDL_Renderer* _renderer;
    bool _ttfReady = false;
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
    std::map<Key, Entry> _texts;
};
