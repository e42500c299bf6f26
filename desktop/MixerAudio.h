#pragma once
// The desktop's sound: SDL_mixer, files found through the search paths. The device opens on first use;
// with no sound device it falls back to SDL's dummy driver, and when even that fails, or a file is
// missing, nothing plays while every effect still gets a fresh id.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

class MixerAudio : public engine::AudioBackend {
public:
    MixerAudio() = default;
    ~MixerAudio() override;

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return _musicVolume; }

    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return _effectsVolume; }

    void end() override;

    // True once a device (real or dummy) is open.
    bool isOpen() const { return _open; }

private:
    static constexpr int CHANNELS = 32;
    bool ensureOpen();
    Mix_Music* music(const std::string& file);
    Mix_Chunk* chunk(const std::string& file);
    void applyChannelVolume(int channel);

    bool _open = false;
    bool _unavailable = false;   // no device at all: stop trying until `end`
    std::map<std::string, Mix_Music*> _music;   // by resolved path; null when unreadable
    std::map<std::string, Mix_Chunk*> _chunks;
    std::vector<unsigned> _channelIds = std::vector<unsigned>(CHANNELS, 0);
    std::vector<float> _channelGains = std::vector<float>(CHANNELS, 1.0f);
    float _musicVolume = 1;
    float _effectsVolume = 1;
};
