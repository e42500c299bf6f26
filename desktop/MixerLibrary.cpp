#include "desktop/MixerLibrary.h"

#include <dlfcn.h>

#include <cstdio>

namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

struct State {
    bool tried = false;
    bool ready = false;
    MixerLibrary functions{};
};

State& state() {
    static State s;
    return s;
}

template <typename F>
bool bind(void* library, const char* name, F* out) {
    *out = reinterpret_cast<F>(dlsym(library, name));
    return *out != nullptr;
}

bool bindAll(void* library, MixerLibrary& m) {
    return bind(library, "Mix_Init", &m.Init) && bind(library, "Mix_Quit", &m.Quit) &&
           bind(library, "Mix_OpenAudio", &m.OpenAudio) && bind(library, "Mix_CloseAudio", &m.CloseAudio) &&
           bind(library, "Mix_AllocateChannels", &m.AllocateChannels) && bind(library, "Mix_LoadMUS", &m.LoadMUS) &&
           bind(library, "Mix_LoadWAV_RW", &m.LoadWAV_RW) && bind(library, "Mix_FreeChunk", &m.FreeChunk) &&
           bind(library, "Mix_FreeMusic", &m.FreeMusic) && bind(library, "Mix_PlayChannelTimed", &m.PlayChannelTimed) &&
           bind(library, "Mix_PlayMusic", &m.PlayMusic) && bind(library, "Mix_HaltChannel", &m.HaltChannel) &&
           bind(library, "Mix_HaltMusic", &m.HaltMusic) && bind(library, "Mix_Pause", &m.Pause) &&
           bind(library, "Mix_Resume", &m.Resume) && bind(library, "Mix_PauseMusic", &m.PauseMusic) &&
           bind(library, "Mix_ResumeMusic", &m.ResumeMusic) && bind(library, "Mix_Playing", &m.Playing) &&
           bind(library, "Mix_PlayingMusic", &m.PlayingMusic) && bind(library, "Mix_PausedMusic", &m.PausedMusic) &&
           bind(library, "Mix_Volume", &m.Volume) && bind(library, "Mix_VolumeMusic", &m.VolumeMusic) &&
           bind(library, "Mix_SetPanning", &m.SetPanning);
}

}  // namespace

const MixerLibrary* MixerLibrary::load() {
    State& s = state();
    if (!s.tried) {
        s.tried = true;
        // Kept open for the life of the process: sounds may still be held when the game ends.
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) std::fprintf(stderr, "no sound: %s\n", dlerror());
        s.ready = library && bindAll(library, s.functions);
        if (library && !s.ready) std::fprintf(stderr, "no sound: %s lacks a function\n", kLibrary);
    }
    return s.ready ? &s.functions : nullptr;
}

const MixerLibrary* MixerLibrary::loaded() {
    return state().ready ? &state().functions : nullptr;
}
