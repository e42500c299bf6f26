/*
 * Opens SDL_image at run time and hands out a table of its functions; the attempt is made once per
 * process, and its outcome answers each later call.
 */
#include "desktop/ImageLibrary.h"

#include <cstdio>

#include "engine/platform/SharedLibrary.h"

namespace {

constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";

}  // namespace

const ImageLibrary* ImageLibrary::load() {
    static bool tried = false;
    static bool ready = false;
    static ImageLibrary functions{};
    if (!tried) {
        tried = true;
        // Kept open for the life of the process, like the surfaces it made.
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) std::fprintf(stderr, "no pictures: %s\n", dlerror());
        // The table goes out only when complete: one missing function leaves ready false, and
        // callers get null.
        ready = library && engine::bindSymbol(library, "IMG_Load", &functions.Load) &&
                engine::bindSymbol(library, "IMG_SavePNG", &functions.SavePNG);
        if (library && !ready) std::fprintf(stderr, "no pictures: %s lacks a function\n", kLibrary);
    }
    return ready ? &functions : nullptr;
}
