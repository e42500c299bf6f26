#include "engine/net/CurlLibrary.h"

#include <cstdio>
#include <mutex>

#include "engine/platform/SharedLibrary.h"

namespace engine::net {

namespace {

constexpr const char* kLibrary = "libcurl.so.4";

bool bindAll(void* library, CurlLibrary& c) {
    return bindSymbol(library, "curl_global_init", &c.global_init) &&
           bindSymbol(library, "curl_easy_init", &c.easy_init) &&
           bindSymbol(library, "curl_easy_setopt", &c.easy_setopt) &&
           bindSymbol(library, "curl_easy_perform", &c.easy_perform) &&
           bindSymbol(library, "curl_easy_getinfo", &c.easy_getinfo) &&
           bindSymbol(library, "curl_easy_cleanup", &c.easy_cleanup) &&
           bindSymbol(library, "curl_easy_strerror", &c.easy_strerror);
}

}  // namespace

const CurlLibrary* CurlLibrary::load() {
    static std::once_flag once;
    static CurlLibrary functions{};
    static bool ready = false;
    // curl_global_init is not thread-safe: the first worker to get here runs it, the rest wait.
    std::call_once(once, [] {
        // Kept open for the life of the process: workers may be mid-transfer when the game ends.
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            std::fprintf(stderr, "no network: %s\n", dlerror());
            return;
        }
        if (!bindAll(library, functions)) {
            std::fprintf(stderr, "no network: %s lacks a function\n", kLibrary);
            return;
        }
        functions.global_init(CURL_GLOBAL_DEFAULT);
        ready = true;
    });
    return ready ? &functions : nullptr;
}

}  // namespace engine::net
