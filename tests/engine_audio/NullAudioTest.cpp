/*
 * Drives the silent audio backend through its calls and checks what can be seen from outside: the
 * ids it returns, whether music counts as playing, the clamped volumes and the log of calls. Most
 * cases own a NullAudio directly and read its record afterwards. The last one goes through
 * Audio::get() instead, where a RecordingAudio receives the calls for as long as it exists and
 * another backend answers after it.
 */
#include "engine/audio/NullAudio.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/RecordingAudio.h"

using engine::Audio;
using engine::NullAudio;
using testing_support::RecordingAudio;

namespace {

TEST(NullAudioTest, EffectIdsAreNeverReusedAcrossShutdownsAndBackends) {
    std::set<unsigned> ids;
    auto playSome = [&](engine::AudioBackend* audio) {
        for (int i = 0; i < 20; ++i) {
            // Odd i plays one name and even i the other, ten calls each per round, and both must
            // get a non-zero id.
            unsigned id = audio->playEffect(i % 2 ? "click.mp3" : "missing.mp3", false, 1, 0, 1);
            EXPECT_NE(id, 0u);
            // The set is shared by all three rounds, so insert() reports false if any of the 60
            // ids repeats.
            EXPECT_TRUE(ids.insert(id).second) << "id " << id << " handed out twice";
        }
    };
    NullAudio first;
    playSome(&first);
    first.end();
    // Same object after end(): shutting down must not restart the numbering. The second backend
    // below shows that the count isn't kept per object either.
    playSome(&first);
    NullAudio second;
    playSome(&second);
}

TEST(NullAudioTest, MusicStateFollowsTheCalls) {
    NullAudio audio;
    struct Step {
        void (*call)(NullAudio&);
        bool playing;
    };
    // The steps share one backend, so their order matters. Resume gives music only after a pause
    // (step 3); before any play (step 0) or after a stop (step 5) it leaves the state at not
    // playing.
    const std::vector<Step> steps = {
        {[](NullAudio& a) { a.resumeBackgroundMusic(); }, false},
        {[](NullAudio& a) { a.playBackgroundMusic("map.mp3", true); }, true},
        {[](NullAudio& a) { a.pauseBackgroundMusic(); }, false},
        {[](NullAudio& a) { a.resumeBackgroundMusic(); }, true},
        {[](NullAudio& a) { a.stopBackgroundMusic(); }, false},
        {[](NullAudio& a) { a.resumeBackgroundMusic(); }, false},
        {[](NullAudio& a) { a.playBackgroundMusic("game.mp3", true); }, true},
        {[](NullAudio& a) { a.end(); }, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].call(audio);
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), steps[i].playing) << "after step " << i;
    }
    // Each step adds exactly one record; the state queries made in the loop add none.
    EXPECT_EQ(audio.calls().size(), steps.size());
}

TEST(NullAudioTest, RecordsEveryCallWithItsArgumentsAndClampsVolumes) {
    NullAudio audio;
    audio.preloadEffect("click.mp3");
    unsigned id = audio.playEffect("click.mp3", true, 1, 0, 0.4f);
    audio.stopEffect(id);
    audio.setEffectsVolume(1.5f);
    audio.setBackgroundMusicVolume(-1);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopAllEffects();
    audio.unloadEffect("click.mp3");

    std::vector<std::string> ops;
    for (const auto& c : audio.calls()) ops.push_back(c.op);
    const std::vector<std::string> expected = {"preloadEffect",  "playEffect",      "stopEffect",
                                               "setEffectsVolume", "setBackgroundMusicVolume", "pauseAllEffects",
                                               "resumeAllEffects", "stopAllEffects", "unloadEffect"};
    EXPECT_EQ(ops, expected);
    const auto played = audio.callsOf("playEffect");
    // Must be an ASSERT, because the lines below index played[0].
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].file, "click.mp3");
    EXPECT_FLOAT_EQ(played[0].value, 0.4f);
    EXPECT_TRUE(played[0].loop);
    EXPECT_EQ(audio.callsOf("stopEffect")[0].id, id);
    // Volumes are held to 0..1: the 1.5 set above reads back as 1, and the -1 as 0.
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0);
}

TEST(NullAudioTest, TheRecorderIsTheGamesAudioWhileItLives) {
    {
        // The inner block ends the recorder's life before the checks that follow it.
        RecordingAudio recording;
        Audio::get()->playEffect("getprops.mp3", false, 1, 0, 1);
        Audio::get()->playBackgroundMusic("map.mp3", true);
        EXPECT_EQ(recording.effectsPlayed(), std::vector<std::string>{"getprops.mp3"});
        EXPECT_EQ(recording.musicPlayed(), std::vector<std::string>{"map.mp3"});
    }
    // Something must still answer once the recorder is gone, and the music started on the recorder
    // must not carry over to it.
    ASSERT_NE(Audio::get(), nullptr);
    EXPECT_FALSE(Audio::get()->isBackgroundMusicPlaying());
}

}  // namespace
