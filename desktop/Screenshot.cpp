/*
 * Reads the renderer's whole output back into a 32-bit surface and hands it to the picture library
 * as a PNG; on false, `error`, if given, holds the reason.
 */
#include "desktop/Screenshot.h"

#include "desktop/ImageLibrary.h"

bool saveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string* error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        if (error) *error = std::string("no picture to save: ") + SDL_GetError();
        return false;
    }
    const ImageLibrary* images = ImageLibrary::load();
    if (!images) {
        if (error) *error = "cannot write " + file + ": no picture library";
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // A failed read skips the save, so no file is written from an unfilled surface.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              images->SavePNG(shot, file.c_str()) == 0;
    if (!ok && error) *error = "cannot write " + file + ": " + SDL_GetError();
    SDL_FreeSurface(shot);
    return ok;
}
