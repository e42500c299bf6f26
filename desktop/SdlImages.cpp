/*
 * Turns picture files into alpha-blended textures and keeps them in a map for the life of the
 * object. A request goes through load, which reads a file the first time its name is seen; a grey
 * texture is derived later from the surface kept beside the colour one. The textures belong to the
 * map, so callers must not destroy them.
 */
#include "desktop/SdlImages.h"

#include "desktop/ImageLibrary.h"
#include "engine/io/FileUtils.h"

namespace {

SDL_Surface* greyCopy(SDL_Surface* source) {
    SDL_Surface* grey = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!grey) return nullptr;
    SDL_LockSurface(grey);
    for (int y = 0; y < grey->h; ++y) {
        // The pitch counts bytes and may exceed four times the width, so the row is located in
        // bytes first.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(grey->pixels) + y * grey->pitch);
        for (int x = 0; x < grey->w; ++x) {
            Uint32 p = row[x];
            Uint32 r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;   // luminance, weights summing to 256
            // Alpha is kept. Pure red gives 255 * 77 >> 8 = 76 in all three channels; white stays
            // 255.
            row[x] = (p & 0xff000000u) | (l << 16) | (l << 8) | l;
        }
    }
    SDL_UnlockSurface(grey);
    return grey;
}

SDL_Texture* blendedTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace

// Must run before the renderer is destroyed, because that frees its textures too.
SdlImages::~SdlImages() {
    for (auto& [file, entry] : _entries) {
        if (entry.colour) SDL_DestroyTexture(entry.colour);
        if (entry.grey) SDL_DestroyTexture(entry.grey);
        if (entry.surface) SDL_FreeSurface(entry.surface);
    }
}

SdlImages::Entry& SdlImages::load(const std::string& file) {
    // The entry is added before loading, so a failure leaves it empty and the file is not tried
    // again.
    auto [it, added] = _entries.try_emplace(file);
    if (!added) return it->second;
    std::string path = engine::FileUtils::getInstance()->fullPathForFilename(file);
    const ImageLibrary* images = ImageLibrary::load();
    if (path.empty() || !images) return it->second;
    it->second.surface = images->Load(path.c_str());
    // Pictures without alpha (JPEG) are widened to 32 bits: the software renderer's textured
    // triangles read 24-bit pixels past their rows.
    if (it->second.surface && it->second.surface->format->BytesPerPixel != 4) {
        SDL_Surface* wide = SDL_ConvertSurfaceFormat(it->second.surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(it->second.surface);
        // Null when the conversion failed; the picture then counts as missing.
        it->second.surface = wide;
    }
    if (it->second.surface) it->second.colour = blendedTexture(_renderer, it->second.surface);
    return it->second;
}

SDL_Texture* SdlImages::texture(const std::string& file, bool grey) {
    Entry& entry = load(file);
    if (!grey || !entry.surface) return entry.colour;
    if (!entry.grey) {
        if (SDL_Surface* g = greyCopy(entry.surface)) {
            entry.grey = blendedTexture(_renderer, g);
            SDL_FreeSurface(g);
        }
    }
    return entry.grey;
}
