#pragma once
// The audio backend of headless runs and tests: plays nothing, records every call and keeps the state
// a real backend would report (music playing or not, volumes).
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

struct AudioCall {
    std::string op;      // the method's name: "playEffect", "stopBackgroundMusic", …
    std::string file;    // when the call names a file
    float value = 0;     // the volume or the gain
    unsigned id = 0;     // the effect id returned or given
    bool loop = false;
};

class NullAudio : public AudioBackend {
public:
    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return _musicPlaying; }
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

    const std::vector<AudioCall>& calls() const { return _calls; }
    // The calls of one kind, in order.
    std::vector<AudioCall> callsOf(const std::string& op) const;
    void clearCalls() { _calls.clear(); }
    const std::string& currentMusic() const { return _music; }

private:
    void record(const std::string& op, const std::string& file = "", float value = 0, unsigned id = 0,
                bool loop = false) {
        _calls.push_back({op, file, value, id, loop});
    }

    std::vector<AudioCall> _calls;
    std::string _music;
    bool _musicPlaying = false;
    bool _musicPaused = false;
    float _musicVolume = 1;
    float _effectsVolume = 1;
};

}  // namespace engine
