/*
 * Opens SDL_mixer at run time and keeps its functions in one process-wide State. load makes the
 * single attempt to open and bind; loaded only reports what that attempt left behind, so asking it
 * never pulls the library in. Both answer null unless the whole table was bound.
 */
#include "desktop/MixerLibrary.h"

#include <cstdio>

#include "engine/platform/SharedLibrary.h"

namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

struct State {
    bool tried = false;
    bool ready = false;
    MixerLibrary functions{};
};

// A function-local static, built on first use, so it depends on no start-up order between files.
State& state() {
    static State s;
    return s;
}

using engine::bindSymbol;

// The chain stops at the first function that fails to bind and leaves the later pointers null, so
// m is fit for use only when this answers true. A function added to MixerLibrary needs its entry
// here too, else its pointer stays null.
bool bindAll(void* library, MixerLibrary& m) {
    return bindSymbol(library, "Mix_Init", &m.Init) && bindSymbol(library, "Mix_Quit", &m.Quit) &&
           bindSymbol(library, "Mix_OpenAudio", &m.OpenAudio) && bindSymbol(library, "Mix_CloseAudio", &m.CloseAudio) &&
           bindSymbol(library, "Mix_AllocateChannels", &m.AllocateChannels) && bindSymbol(library, "Mix_LoadMUS", &m.LoadMUS) &&
           bindSymbol(library, "Mix_LoadWAV_RW", &m.LoadWAV_RW) && bindSymbol(library, "Mix_FreeChunk", &m.FreeChunk) &&
           bindSymbol(library, "Mix_FreeMusic", &m.FreeMusic) && bindSymbol(library, "Mix_PlayChannelTimed", &m.PlayChannelTimed) &&
           bindSymbol(library, "Mix_PlayMusic", &m.PlayMusic) && bindSymbol(library, "Mix_HaltChannel", &m.HaltChannel) &&
           bindSymbol(library, "Mix_HaltMusic", &m.HaltMusic) && bindSymbol(library, "Mix_Pause", &m.Pause) &&
           bindSymbol(library, "Mix_Resume", &m.Resume) && bindSymbol(library, "Mix_PauseMusic", &m.PauseMusic) &&
           bindSymbol(library, "Mix_ResumeMusic", &m.ResumeMusic) && bindSymbol(library, "Mix_Playing", &m.Playing) &&
           bindSymbol(library, "Mix_PlayingMusic", &m.PlayingMusic) && bindSymbol(library, "Mix_PausedMusic", &m.PausedMusic) &&
           bindSymbol(library, "Mix_Volume", &m.Volume) && bindSymbol(library, "Mix_VolumeMusic", &m.VolumeMusic) &&
           bindSymbol(library, "Mix_SetPanning", &m.SetPanning);
}

}  // namespace

const MixerLibrary* MixerLibrary::load() {
    State& s = state();
    if (!s.tried) {
        // Set before the attempt, so a missing library is reported once and not looked for again.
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
