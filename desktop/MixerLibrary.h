#pragma once
// SDL_mixer, opened when the first sound is wanted rather than at start: the library and the
// decoders it pulls in are some seventy shared objects, which a start without sound (headless,
// or before the first effect) should not have to load.
#include <SDL_mixer.h>

struct MixerLibrary {
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_PausedMusic) PausedMusic;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_SetPanning) SetPanning;

    // The library, opened on the first call; null when it or one of its functions is missing.
    static const MixerLibrary* load();
    // The library when an earlier `load` opened it, else null (nothing is opened).
    static const MixerLibrary* loaded();
};
