/*
 * Drives AudioEngine's static functions against a recording backend and checks the calls that
 * reach it: eviction of old effects, the guard against quick repeats, the music and effects
 * switches, and shutdown. The engine's state would carry over from test to test, so the fixture
 * ends it before and after each one. Processor time is a plain number that the tests move by hand.
 * Evictions are read from the recorded calls, so a test clears the record whenever it wants to
 * count from a fresh point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/AudioEngine.h"
#include "tests/support/RecordingAudio.h"

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioEngine::end();
        AudioEngine::setProcessClock([this] { return processMicros; });
        // end() reaches the backend as well, so its call is dropped here; the shutdown test counts
        // exactly one "end" of its own.
        audio->clearCalls();
    }
    void TearDown() override {
        AudioEngine::end();
        // The clock lambda captures this fixture and must be taken out before the fixture is
        // destroyed.
        AudioEngine::setProcessClock(nullptr);
    }

    // The ids come in the order the backend was asked to stop them, counted from the last
    // clearCalls().
    std::vector<unsigned> stoppedIds() {
        std::vector<unsigned> ids;
        for (const auto& call : audio.backend().callsOf("stopEffect")) ids.push_back(call.id);
        return ids;
    }

    testing_support::RecordingAudio audio;
    int64_t processMicros = 1000000;
};

TEST_F(AudioEngineTest, SeventeenthTrackedEffectStopsTheFirstBeforeItStarts) {
    std::vector<unsigned> ids;
    for (int i = 0; i < 16; ++i) ids.push_back(AudioEngine::playEffect("pop"));
    EXPECT_TRUE(stoppedIds().empty());

    // With the first sixteen starts cleared, the record holds just what the seventeenth causes,
    // and the order of the two calls can be checked.
    audio->clearCalls();
    ids.push_back(AudioEngine::playEffect("pop"));
    const auto& calls = audio->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "stopEffect");
    EXPECT_EQ(calls[0].id, ids[0]);
    EXPECT_EQ(calls[1].op, "playEffect");

    // The list now holds effects 2 to 17: the next two starts evict 2, then 3.
    AudioEngine::playEffect("pop");
    AudioEngine::playEffect("pop");
    // The record was not cleared after the seventeenth start, so its eviction of ids[0] is still
    // first in the list.
    EXPECT_EQ(stoppedIds(), (std::vector<unsigned>{ids[0], ids[1], ids[2]}));
}

TEST_F(AudioEngineTest, UntrackedEffectEvictsWhileFullButDoesNotJoin) {
    std::vector<unsigned> ids;
    for (int i = 0; i < 16; ++i) ids.push_back(AudioEngine::playEffect("pop"));
    // Stopping by other means keeps the id in the list: it is stopped again when evicted.
    AudioEngine::stopEffect(ids[0]);
    audio->clearCalls();

    // The third argument keeps the new effect out of the list, yet a full list still gives up its
    // oldest entry: 16 held become 15.
    unsigned untracked = AudioEngine::playEffect("pop", 1.0f, true);
    EXPECT_EQ(stoppedIds(), std::vector<unsigned>{ids[0]});

    // 15 held: one more tracked start evicts nothing, the one after evicts effect 2.
    audio->clearCalls();
    AudioEngine::playEffect("pop");
    EXPECT_TRUE(stoppedIds().empty());
    AudioEngine::playEffect("pop");
    EXPECT_EQ(stoppedIds(), std::vector<unsigned>{ids[1]});
    EXPECT_NE(stoppedIds().front(), untracked);
}

TEST_F(AudioEngineTest, EffectsGetTheSoundFileAtTheirGainWithoutLooping) {
    AudioEngine::playEffect("getstar", 0.6f);
    auto played = audio->callsOf("playEffect");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].file, "getstar.mp3");
    EXPECT_FLOAT_EQ(played[0].value, 0.6f);
    EXPECT_FALSE(played[0].loop);

    AudioEngine::preloadEffect("click");
    AudioEngine::unloadEffect("click");
    EXPECT_EQ(audio->callsOf("preloadEffect").at(0).file, "click.mp3");
    EXPECT_EQ(audio->callsOf("unloadEffect").at(0).file, "click.mp3");
}

// The guard measures processor time since the last start through playEffectOneByOne.
TEST_F(AudioEngineTest, OneByOneGuardHalfSecondOfProcessorTime) {
    struct Case {
        int64_t gapMicros;
        bool playsAgain;
    };
    // The limit is strict: a gap of exactly 500000 microseconds is still refused and 500001 plays.
    // A negative gap plays whatever its size, as with 5000000 - 10000000 = -5000000 on the clock.
    const Case cases[] = {
        {0, false},
        {250000, false},
        {500000, false},
        {500001, true},
        {3000000, true},
        {-1, true},          // a clock that went back never mutes the name
        {-10000000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gapMicros);
        AudioEngine::stopAllEffects();   // forgets the guard
        processMicros = 5000000;
        ASSERT_TRUE(AudioEngine::playEffectOneByOne("getstar", 1.0f));
        processMicros += c.gapMicros;
        EXPECT_EQ(AudioEngine::playEffectOneByOne("getstar", 1.0f), c.playsAgain);
    }
}

TEST_F(AudioEngineTest, OneByOneGuardIsPerNameAndClearedByStopAll) {
    EXPECT_TRUE(AudioEngine::playEffectOneByOne("getstar", 1.0f));
    EXPECT_FALSE(AudioEngine::playEffectOneByOne("getstar", 1.0f));
    EXPECT_TRUE(AudioEngine::playEffectOneByOne("create_bomb", 1.0f));
    // Three calls leave two plays: the refused repeat never reaches the backend.
    EXPECT_EQ(audio.effectsPlayed(), (std::vector<std::string>{"getstar.mp3", "create_bomb.mp3"}));

    AudioEngine::stopAllEffects();
    EXPECT_TRUE(AudioEngine::playEffectOneByOne("getstar", 1.0f));
}

TEST_F(AudioEngineTest, MusicSwitchWorksThroughTheVolume) {
    // Before any play, switching back on restores the initial 1.0.
    AudioEngine::setBackgroundMusicEnable(false);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    AudioEngine::setBackgroundMusicEnable(true);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.0f);

    AudioEngine::playBackgroundMusic("bgm_map", 0.6f);
    EXPECT_EQ(audio->currentMusic(), "bgm_map.mp3");
    EXPECT_TRUE(audio->callsOf("playBackgroundMusic").at(0).loop);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.6f);

    AudioEngine::setBackgroundMusicEnable(false);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(AudioEngine::isBackgroundMusicPlaying());   // silent, not stopped

    // A track started while off stays silent and remembers its volume for later.
    AudioEngine::playBackgroundMusic("bgm_game", 0.8f);
    // The track's 0.8 is held back while the switch is off; the backend is given it only on
    // switching on.
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    AudioEngine::setBackgroundMusicEnable(true);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.8f);
}

TEST_F(AudioEngineTest, EffectsSwitchedOffPlayAtATinyVolumeNotZero) {
    AudioEngine::setEffectsEnable(false);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.001f);
    AudioEngine::setEffectsEnable(true);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
}

TEST_F(AudioEngineTest, EndShutsTheBackendDownAndAllowsAnotherLaunch) {
    // This sets up everything that end() has to forget: a full list, music switched off and a
    // guard on "getstar". The clock stands still in this test, so a guard left over would refuse
    // the second "getstar".
    for (int i = 0; i < 16; ++i) AudioEngine::playEffect("pop");
    AudioEngine::setBackgroundMusicEnable(false);
    EXPECT_TRUE(AudioEngine::playEffectOneByOne("getstar", 1.0f));

    AudioEngine::end();
    EXPECT_EQ(audio->callsOf("end").size(), 1u);

    // Started again: nothing from the first run is evicted, guarded or switched off.
    audio->clearCalls();
    AudioEngine::playBackgroundMusic("bgm_map", 0.5f);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
    EXPECT_TRUE(AudioEngine::playEffectOneByOne("getstar", 1.0f));
    // With "getstar" this makes 16 starts, no more than the list holds, so entries left from the
    // full first run would show up as stops.
    for (int i = 0; i < 15; ++i) AudioEngine::playEffect("pop");
    EXPECT_TRUE(stoppedIds().empty());
}

}  // namespace
