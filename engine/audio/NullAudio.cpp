/*
 * Replaces sound output with a log: each command appends an AudioCall, and those that affect music
 * or volumes also update the state that the getters report. The log grows until clearCalls empties
 * it; end does not.
 */
#include "engine/audio/NullAudio.h"

#include <algorithm>

#include "engine/audio/EffectIds.h"

namespace engine {

void NullAudio::preloadBackgroundMusic(const std::string& file) {
    record("preloadBackgroundMusic", file);
}

void NullAudio::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic", file, 0, 0, loop);
    _music = file;
    _musicPlaying = true;
    _musicPaused = false;
}

void NullAudio::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    _musicPlaying = false;
    _musicPaused = false;
}

void NullAudio::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    // Only playing music can be paused, so a pause before a play or after a stop leaves nothing
    // for resume to start.
    if (_musicPlaying) {
        _musicPlaying = false;
        _musicPaused = true;
    }
}

void NullAudio::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    if (_musicPaused) {
        _musicPlaying = true;
        _musicPaused = false;
    }
}

void NullAudio::setBackgroundMusicVolume(float volume) {
    // Clamped before it is recorded, so the log shows the volume in effect: 1.5 is logged as 1.
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    record("setBackgroundMusicVolume", "", _musicVolume);
}

void NullAudio::preloadEffect(const std::string& file) {
    record("preloadEffect", file);
}

void NullAudio::unloadEffect(const std::string& file) {
    record("unloadEffect", file);
}

// Pitch and pan are not logged, and the gain is logged as passed, neither clamped nor scaled by
// the effects volume. The log entry carries the same id that the caller gets.
unsigned NullAudio::playEffect(const std::string& file, bool loop, float, float, float gain) {
    unsigned id = nextEffectId();
    record("playEffect", file, gain, id, loop);
    return id;
}

void NullAudio::stopEffect(unsigned id) {
    record("stopEffect", "", 0, id);
}

void NullAudio::pauseAllEffects() {
    record("pauseAllEffects");
}

void NullAudio::resumeAllEffects() {
    record("resumeAllEffects");
}

void NullAudio::stopAllEffects() {
    record("stopAllEffects");
}

void NullAudio::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    record("setEffectsVolume", "", _effectsVolume);
}

void NullAudio::end() {
    record("end");
    // Only the music state is reset; both volumes keep their values.
    _music.clear();
    _musicPlaying = false;
    _musicPaused = false;
}

// Returns copies, so the result stays valid after clearCalls or further recording.
std::vector<AudioCall> NullAudio::callsOf(const std::string& op) const {
    std::vector<AudioCall> found;
    std::copy_if(_calls.begin(), _calls.end(), std::back_inserter(found),
                 [&](const AudioCall& c) { return c.op == op; });
    return found;
}

}  // namespace engine
