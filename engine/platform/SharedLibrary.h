#pragma once
// Opening a shared library at run time rather than linking it: a start that never uses it does not
// pay for loading it and everything it depends on.
#include <dlfcn.h>

namespace engine {

// Sets `*out` to the library's function `name`; false when the library lacks it.
template <typename F>
bool bindSymbol(void* library, const char* name, F* out) {
    *out = reinterpret_cast<F>(dlsym(library, name));
    return *out != nullptr;
}

}  // namespace engine
