/*
 * Plays music and effects through SDL_mixer, opening the device when a sound is first loaded.
 * Loading goes through music or chunk, which call ensureOpen and cache the result by resolved
 * path; the playback controls do nothing until _open is set. Volumes set earlier are kept and
 * applied once there is a device or a channel to take them. end frees the sounds and clears both
 * state flags, so a later sound opens the device again.
 */
#include "desktop/MixerAudio.h"

#include "desktop/MixerLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/EffectIds.h"
#include "engine/io/FileUtils.h"

namespace {

bool openDevice(const MixerLibrary& mix) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    // The subsystem is shut again on failure, so that a second attempt starts it anew and picks up
    // the dummy driver from the environment.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Only called once the device is open, or with a sound that an open device loaded.
const MixerLibrary& mix() { return *MixerLibrary::loaded(); }

int mixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

std::string resolve(const std::string& file) {
    return engine::FileUtils::getInstance()->fullPathForFilename(file);
}

}  // namespace

MixerAudio::~MixerAudio() {
    end();
}

bool MixerAudio::ensureOpen() {
    if (_open) return true;
    if (_unavailable) return false;
    const MixerLibrary* library = MixerLibrary::load();
    if (!library) {
        _unavailable = true;
        return false;
    }
    library->Init(MIX_INIT_MP3);
    if (!openDevice(*library)) {
        std::fprintf(stderr, "no sound device (%s); using the dummy audio driver\n", SDL_GetError());
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!openDevice(*library)) {
            std::fprintf(stderr, "no sound at all: %s\n", SDL_GetError());
            _unavailable = true;
            return false;
        }
    }
    _open = true;
    mix().AllocateChannels(CHANNELS);
    mix().VolumeMusic(mixVolume(_musicVolume));
    return true;
}

Mix_Music* MixerAudio::music(const std::string& file) {
    if (!ensureOpen()) return nullptr;
    std::string path = resolve(file);
    if (path.empty()) return nullptr;
    auto [it, added] = _music.try_emplace(path, nullptr);
    // A failed load stays in the map as null, so an unreadable file is not tried again at each
    // play.
    if (added) it->second = mix().LoadMUS(path.c_str());
    return it->second;
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    if (!ensureOpen()) return nullptr;
    std::string path = resolve(file);
    if (path.empty()) return nullptr;
    auto [it, added] = _chunks.try_emplace(path, nullptr);
    if (added) it->second = mix().LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    return it->second;
}

void MixerAudio::preloadBackgroundMusic(const std::string& file) {
    music(file);
}

void MixerAudio::playBackgroundMusic(const std::string& file, bool loop) {
    if (Mix_Music* m = music(file)) mix().PlayMusic(m, loop ? -1 : 1);
}

void MixerAudio::stopBackgroundMusic() {
    if (_open) mix().HaltMusic();
}

void MixerAudio::pauseBackgroundMusic() {
    if (_open) mix().PauseMusic();
}

void MixerAudio::resumeBackgroundMusic() {
    if (_open) mix().ResumeMusic();
}

bool MixerAudio::isBackgroundMusicPlaying() const {
    // SDL_mixer counts paused music as playing, so the pause is asked about separately.
    return _open && mix().PlayingMusic() && !mix().PausedMusic();
}

void MixerAudio::setBackgroundMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_open) mix().VolumeMusic(mixVolume(_musicVolume));
}

void MixerAudio::preloadEffect(const std::string& file) {
    chunk(file);
}

void MixerAudio::unloadEffect(const std::string& file) {
    // Looked up by path and not through chunk, which could open the device and load the file just
    // to drop it.
    auto it = _chunks.find(resolve(file));
    if (it == _chunks.end()) return;
    if (it->second) mix().FreeChunk(it->second);   // halts the channels playing it
    _chunks.erase(it);
}

unsigned MixerAudio::playEffect(const std::string& file, bool loop, float, float pan, float gain) {
    const unsigned id = engine::nextEffectId();
    Mix_Chunk* c = chunk(file);
    if (!c) return id;
    // Channel -1 asks for a free channel; with all 32 busy the answer is -1 and the effect is
    // dropped.
    int channel = mix().PlayChannelTimed(-1, c, loop ? -1 : 0, -1);
    if (channel < 0 || channel >= CHANNELS) return id;
    _channelIds[channel] = id;
    _channelGains[channel] = std::clamp(gain, 0.0f, 1.0f);
    applyChannelVolume(channel);
    // Panning only lowers the far side: 0.5 gives left 127 and right 255, -1 gives left 255 and
    // right 0.
    float p = std::clamp(pan, -1.0f, 1.0f);
    mix().SetPanning(channel, static_cast<Uint8>(255 * std::min(1.0f, 1 - p)),
                     static_cast<Uint8>(255 * std::min(1.0f, 1 + p)));
    return id;
}

void MixerAudio::applyChannelVolume(int channel) {
    // The effect's own gain times the shared volume: 0.5 and 0.5 give 0.25, which is 32 of
    // SDL_mixer's 128.
    mix().Volume(channel, mixVolume(_channelGains[channel] * _effectsVolume));
}

void MixerAudio::stopEffect(unsigned id) {
    // An id stays in its slot after the sound has ended, hence the Playing test below; 0 marks a
    // slot not used yet.
    if (!_open || id == 0) return;
    for (int channel = 0; channel < CHANNELS; ++channel)
        if (_channelIds[channel] == id && mix().Playing(channel)) mix().HaltChannel(channel);
}

void MixerAudio::pauseAllEffects() {
    if (_open) mix().Pause(-1);
}

void MixerAudio::resumeAllEffects() {
    if (_open) mix().Resume(-1);
}

void MixerAudio::stopAllEffects() {
    if (_open) mix().HaltChannel(-1);
}

void MixerAudio::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_open)
        for (int channel = 0; channel < CHANNELS; ++channel) applyChannelVolume(channel);
}

void MixerAudio::end() {
    if (_open) {
        // Playback stops before the sounds are freed, and the sounds go before the device closes.
        mix().HaltChannel(-1);
        mix().HaltMusic();
    }
    for (auto& [path, c] : _chunks)
        if (c) mix().FreeChunk(c);
    for (auto& [path, m] : _music)
        if (m) mix().FreeMusic(m);
    _chunks.clear();
    _music.clear();
    std::fill(_channelIds.begin(), _channelIds.end(), 0u);
    if (_open) {
        mix().CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The library may never have been loaded if no sound was wanted, and mix() would then
    // dereference null.
    if (const MixerLibrary* library = MixerLibrary::loaded()) library->Quit();
    _open = false;
    _unavailable = false;
}
