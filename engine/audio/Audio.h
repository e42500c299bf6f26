#pragma once
// The platform's audio interface. File names are resolved through the search paths by the backend.
// `playEffect` always returns a fresh id that is never reused, even when nothing can be played.
#include <memory>
#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadBackgroundMusic(const std::string& file) = 0;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    virtual unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;

    // Releases everything; the backend can be used again afterwards (a second launch).
    virtual void end() = 0;
};

// The audio backend the game plays through (the recording null backend until a front end sets one).
class Audio {
public:
    static AudioBackend* get();
    static void set(std::unique_ptr<AudioBackend> backend);   // null puts a fresh null backend back
};

}  // namespace engine
