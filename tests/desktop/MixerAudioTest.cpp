/*
 * Plays sounds through MixerAudio and compares what it reports with the mixer library's own count
 * of busy channels. The fixture writes a short tone into the test's folder and puts that folder on
 * the search path, so the tests can name the file without a path. Each test builds its own
 * MixerAudio, and a play call after end() opens the device again.
 */
#include "desktop/MixerAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>

#include "desktop/MixerLibrary.h"
#include "engine/io/FileUtils.h"
#include "tests/support/Harness.h"

namespace {

// A looping tone as a WAV file (SDL_mixer reads WAV for effects and music alike).
void writeTone(const std::string& path) {
    // Half a second of 16-bit mono: 4000 samples make 8000 data bytes, so the RIFF size field
    // holds 36 + 8000 = 8036.
    const uint32_t rate = 8000, samples = rate / 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(int16_t(8000 * std::sin(i * 0.3))));
}

class MixerAudioTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(writablePath());
        writeTone(writablePath() + "tone.wav");
    }
};

TEST_F(MixerAudioTest, MissingFilesPlayNothingButStillGetFreshIds) {
    MixerAudio audio;
    std::set<unsigned> ids;
    // insert().second is false for a number already in the set, so a repeated id fails at the play
    // that returned it.
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(ids.insert(audio.playEffect("nowhere.mp3", false, 1, 0, 1)).second);
    audio.playBackgroundMusic("nowhere.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.isOpen());
    EXPECT_EQ(MixerLibrary::loaded()->Playing(-1), 0);
}

TEST_F(MixerAudioTest, EffectsPlayAndStopByTheirId) {
    MixerAudio audio;
    audio.preloadEffect("tone.wav");
    // Both effects loop, so neither can run out before the channels are counted; Playing(-1)
    // counts over all channels.
    unsigned first = audio.playEffect("tone.wav", true, 1, 0, 0.5f);
    unsigned second = audio.playEffect("tone.wav", true, 1, -1, 1);
    EXPECT_NE(first, second);
    EXPECT_EQ(MixerLibrary::loaded()->Playing(-1), 2);
    audio.stopEffect(first);
    EXPECT_EQ(MixerLibrary::loaded()->Playing(-1), 1);
    audio.stopEffect(first);   // already stopped: nothing else stops
    EXPECT_EQ(MixerLibrary::loaded()->Playing(-1), 1);
    audio.stopAllEffects();
    EXPECT_EQ(MixerLibrary::loaded()->Playing(-1), 0);
}

TEST_F(MixerAudioTest, MusicPlaysPausesResumesAndStops) {
    MixerAudio audio;
    audio.playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(MixerAudioTest, ShutDownAndStartAgain) {
    MixerAudio audio;
    unsigned before = audio.playEffect("tone.wav", true, 1, 0, 1);
    audio.end();
    EXPECT_FALSE(audio.isOpen());
    unsigned after = audio.playEffect("tone.wav", true, 1, 0, 1);
    // Ids keep rising across end(), so an id kept from before the shutdown cannot name a new
    // effect.
    EXPECT_GT(after, before);
    EXPECT_TRUE(audio.isOpen());
    EXPECT_EQ(MixerLibrary::loaded()->Playing(-1), 1);
}

TEST_F(MixerAudioTest, WithNoSoundDeviceItFallsBackToTheDummyDriver) {
    const char* saved = SDL_getenv("SDL_AUDIODRIVER");
    // Copied because setting the variable may invalidate the pointer SDL_getenv returned.
    const std::string keep = saved ? saved : "";
    SDL_setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    {
        // The inner scope destroys the mixer before the driver variable is set back.
        MixerAudio audio;
        audio.playEffect("tone.wav", false, 1, 0, 1);
        EXPECT_TRUE(audio.isOpen());
        EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    }
    SDL_setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
}

}  // namespace
