/*
 * Decodes a picture file into packed RGBA pixels, or returns an empty optional when SDL cannot
 * load or convert it.
 */
#include "tests/art/PicturePixels.h"

#include <SDL.h>
#include <SDL_image.h>

std::optional<PicturePixels> readPicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return std::nullopt;
    // RGBA32 names a byte order, so bytes 0 to 3 of a pixel are red, green, blue and alpha on
    // either endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    PicturePixels picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which may be more than 4 * w bytes; the copy leaves that
        // padding out.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            picture.pixels[static_cast<size_t>(y) * rgba->w + x] = {row[4 * x], row[4 * x + 1], row[4 * x + 2],
                                                                    row[4 * x + 3]};
    }
    SDL_FreeSurface(rgba);
    return picture;
}
