#pragma once
// The game's one way to music and effects, over the platform's audio backend. Names carry no
// extension (".mp3" is appended); the switches work through the volume; at most 16 tracked effects
// are held at a time; `playEffectOneByOne` keeps one name from starting twice within half a second
// of processor time, so a cascade of clears does not stack the same sound.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

class AudioEngine {
public:
    static constexpr size_t kMaxTrackedEffects = 16;
    static constexpr float kMutedEffectsVolume = 0.001f;
    static constexpr int64_t kOneByOneGuardMicros = 500000;

    static AudioEngine* getInstance();

    static void preloadBackgroundMusic(const char* name);
    // Remembers the volume and plays the track looped, silent while music is switched off.
    static void playBackgroundMusic(const char* name, float volume = 1.0f);
    static void stopBackgroundMusic(bool releaseData = false);
    static bool isBackgroundMusicPlaying();
    // Off keeps the track playing at volume 0; on brings back the last volume given to play.
    static void setBackgroundMusicEnable(bool enable);
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();

    static void preloadEffect(const char* name);
    static void unloadEffect(const char* name);
    // Starts the effect once and returns its id. While 16 tracked ids are held the oldest is stopped
    // and forgotten first, whether or not this effect is tracked.
    static unsigned playEffect(const char* name, float gain = 1.0f, bool untracked = false);
    // Starts the effect unless the same name started within the last half second; true when started.
    static bool playEffectOneByOne(const char* name, float gain = 1.0f);
    static void stopEffect(unsigned id);
    // Stops every effect and forgets the half-second guard (tracked ids stay).
    static void stopAllEffects();
    // Off plays effects at a volume of 0.001 rather than 0.
    static void setEffectsEnable(bool enable);
    static void pauseAllEffects();
    static void resumeAllEffects();
    // Shuts the backend down and returns the service to its first state, ready for another launch.
    static void end();

    // The process's processor time in microseconds; tests inject their own. Empty restores the
    // real clock.
    using ProcessClock = std::function<int64_t()>;
    static void setProcessClock(ProcessClock clock);

private:
    AudioEngine() = default;
    void reset();
    int64_t processTime() const;

    float musicVolume = 1.0f;
    bool musicEnabled = true;
    float effectsVolume = 1.0f;
    bool effectsEnabled = true;
    std::unordered_map<std::string, int64_t> lastStarted;
    std::deque<unsigned> trackedEffects;
    ProcessClock processClock;
};
