/*
 * Turns bare sound names into ".mp3" files and passes music and effect calls to the platform
 * backend. One shared instance remembers volumes, switches, tracked effect ids and the last start
 * time per name, while the static methods act on it. Switching sound off changes the backend
 * volume only, so playback calls still go through.
 */
#include "common/AudioEngine.h"

#include <ctime>
#include <unordered_set>

#include "common/SoundNames.h"
#include "engine/audio/Audio.h"
#include "engine/platform/JavaBridge.h"

namespace {

// A null name becomes ".mp3" instead of crashing the string constructor.
std::string soundFile(const char* name) { return std::string(name ? name : "") + ".mp3"; }

engine::AudioBackend* backend() { return engine::Audio::get(); }

// A name with no sound made for it plays nothing; say so once per name.
void checkListed(const char* name, bool music) {
    // Shared by music and effects, so a name unknown as both is logged just once. This check only
    // logs; the caller still hands the name to the backend.
    static std::unordered_set<std::string> reported;
    const std::string_view text(name ? name : "");
    if (music ? sound_names::isMusic(text) : sound_names::isEffect(text)) return;
    if (reported.insert(std::string(text)).second)
        engine::logDebug("sound", std::string(music ? "unknown music: " : "unknown sound effect: ") + std::string(text));
}

// A 64-bit reading: a 32-bit clock() wraps after about 36 minutes of processor time.
int64_t realProcessTime() {
    timespec now{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0) return 0;
    // Widened before multiplying so that a 32-bit tv_sec cannot overflow. 2 s and 5,000,000 ns
    // give 2,005,000.
    return int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine* instance = new AudioEngine();
    return instance;
}

// Touches fields only, not the backend, and keeps an injected processClock.
void AudioEngine::reset() {
    musicVolume = 1.0f;
    musicEnabled = true;
    effectsVolume = 1.0f;
    effectsEnabled = true;
    lastStarted.clear();
    trackedEffects.clear();
}

int64_t AudioEngine::processTime() const { return processClock ? processClock() : realProcessTime(); }

void AudioEngine::setProcessClock(ProcessClock clock) { getInstance()->processClock = std::move(clock); }

void AudioEngine::preloadBackgroundMusic(const char* name) {
    backend()->preloadBackgroundMusic(soundFile(name));
}

void AudioEngine::playBackgroundMusic(const char* name, float volume) {
    checkListed(name, true);
    AudioEngine* self = getInstance();
    // Stored even while music is off, so that switching it on later finds this volume.
    self->musicVolume = volume;
    backend()->setBackgroundMusicVolume(self->musicEnabled ? volume : 0.0f);
    backend()->playBackgroundMusic(soundFile(name), true);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    (void)releaseData;   // the backend keeps no decoded track once stopped
    backend()->stopBackgroundMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() { return backend()->isBackgroundMusicPlaying(); }

void AudioEngine::setBackgroundMusicEnable(bool enable) {
    AudioEngine* self = getInstance();
    self->musicEnabled = enable;
    backend()->setBackgroundMusicVolume(enable ? self->musicVolume : 0.0f);
}

void AudioEngine::pauseBackgroundMusic() { backend()->pauseBackgroundMusic(); }
void AudioEngine::resumeBackgroundMusic() { backend()->resumeBackgroundMusic(); }

void AudioEngine::preloadEffect(const char* name) { backend()->preloadEffect(soundFile(name)); }
void AudioEngine::unloadEffect(const char* name) { backend()->unloadEffect(soundFile(name)); }

unsigned AudioEngine::playEffect(const char* name, float gain, bool untracked) {
    checkListed(name, false);
    AudioEngine* self = getInstance();
    // Ids leave the deque only here or in reset(), so finished effects also count towards the 16.
    // With 16 held, the front one is stopped before the new effect starts.
    if (self->trackedEffects.size() >= kMaxTrackedEffects) {
        unsigned oldest = self->trackedEffects.front();
        self->trackedEffects.pop_front();
        stopEffect(oldest);
    }
    unsigned id = backend()->playEffect(soundFile(name), false, 1.0f, 0.0f, gain);
    if (!untracked) self->trackedEffects.push_back(id);
    return id;
}

bool AudioEngine::playEffectOneByOne(const char* name, float gain) {
    AudioEngine* self = getInstance();
    std::string key(name ? name : "");
    auto found = self->lastStarted.find(key);
    if (found != self->lastStarted.end()) {
        // A clock that went backwards counts as elapsed rather than muting the name for good.
        int64_t since = self->processTime() - found->second;
        // The bound is inclusive: after a start at 1,000,000, a call at 1,500,000 is refused and
        // one at 1,500,001 plays.
        if (since >= 0 && since <= kOneByOneGuardMicros) return false;
    }
    playEffect(name, gain, false);
    // Written only on a real start, so refused calls do not extend the wait. Direct playEffect
    // calls do not set it.
    self->lastStarted[key] = self->processTime();
    return true;
}

void AudioEngine::stopEffect(unsigned id) { backend()->stopEffect(id); }

void AudioEngine::stopAllEffects() {
    // Without this, a name just silenced could be refused by playEffectOneByOne.
    getInstance()->lastStarted.clear();
    backend()->stopAllEffects();
}

void AudioEngine::setEffectsEnable(bool enable) {
    AudioEngine* self = getInstance();
    self->effectsEnabled = enable;
    backend()->setEffectsVolume(enable ? self->effectsVolume : kMutedEffectsVolume);
}

void AudioEngine::pauseAllEffects() { backend()->pauseAllEffects(); }
void AudioEngine::resumeAllEffects() { backend()->resumeAllEffects(); }

void AudioEngine::end() {
    backend()->end();
    getInstance()->reset();
}
