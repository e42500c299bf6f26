#pragma once
// SDL_image, opened when the first picture is decoded or saved rather than at start: the library
// and its decoders are shared objects that a start drawing nothing (headless) never needs.
#include <SDL_image.h>

struct ImageLibrary {
    decltype(&IMG_Load) Load;
    decltype(&IMG_SavePNG) SavePNG;

    // The library, opened on the first call; null when it or one of its functions is missing.
    static const ImageLibrary* load();
};
