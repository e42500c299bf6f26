/*
 * Checks the small values that CommonUtils keeps as text in the "Player" file of InfoUtils, and
 * the click sound. The tests plant or inspect the raw text under its key with store and stored,
 * and compare it with what CommonUtils reports. Time comes from the fixture's member now through
 * the source set on DeviceClock, so a test moves the clock by assigning to it. Where a value must
 * have reached its file, the test calls relaunch before reading it again.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "common/InfoUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAudio.h"

namespace {

const std::string kPlayer = "Player";
const std::string kSoundKey = "E98467C8-F443-4898-B423-1052238A3424";
const std::string kMusicKey = "CEB169DD-C1EE-413C-8478-A4A7C6B7FB7D";
const std::string kInstallKey = "A12FDF14-EED6-4B53-BA88-0C4D4664FE6B";
const std::string kWindowStartKey = "C5B258A8-E580-4392-99ED-43987F7A3C13";
const std::string kWindowCountKey = "B9E52D91-28C6-4C9E-8132-8D344864E5C1";

class StoredValuesTest : public HarnessTest {
protected:
    // The base SetUp runs first and the base TearDown last, so the stores are dropped while the
    // harness is still up.
    void SetUp() override {
        HarnessTest::SetUp();
        engine::Settings settings = engine::Settings::current();
        settings.storageKey = "0123456789abcdefg";
        engine::Settings::setCurrent(settings);
        // Both stores are dropped after the storage key is set, so whatever opens them next does
        // so under this key.
        engine::UserDefault::reset();
        InfoUtils::destroyInstance();
        // The lambda captures this, so a later assignment to now takes effect at the next clock
        // reading. TearDown has to remove it, or it would point at a destroyed fixture.
        DeviceClock::setSource([this] { return now; });
    }
    void TearDown() override {
        DeviceClock::setSource(nullptr);
        InfoUtils::destroyInstance();
        engine::UserDefault::reset();
        HarnessTest::TearDown();
    }

    std::string stored(const std::string& key) { return InfoUtils::getInstance()->stringForKey(kPlayer, key); }
    void store(const std::string& key, const std::string& text) {
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey(kPlayer, key, text));
    }
    // What a later launch sees: the stores read back from their files.
    void relaunch() {
        InfoUtils::destroyInstance();
        engine::UserDefault::reset();
    }

    int64_t now = 1700000000;
};

// Only the exact text "0" switches off. An absent value, an empty one and even "00", which is zero
// as a number, leave both on.
TEST_F(StoredValuesTest, SoundAndMusicAreOffOnlyForAStoredZero) {
    struct Case {
        const char* storedText;   // null: nothing stored
        bool available;
    };
    const Case cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"", true}, {"00", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedText ? c.storedText : "(absent)");
        InfoUtils::getInstance()->clearFile(kPlayer);
        if (c.storedText) {
            store(kSoundKey, c.storedText);
            store(kMusicKey, c.storedText);
        }
        EXPECT_EQ(CommonUtils::getSoundAvailable(), c.available);
        EXPECT_EQ(CommonUtils::getMusicAvailable(), c.available);
    }
}

TEST_F(StoredValuesTest, SwitchesPersistAcrossLaunchesAndLeaveTheAudioAlone) {
    testing_support::RecordingAudio audio;
    EXPECT_TRUE(CommonUtils::setSoundAvailable(false));
    EXPECT_TRUE(CommonUtils::setMusicAvailable(true));
    EXPECT_TRUE(audio->calls().empty());

    // Dropping the stores held in memory makes the checks below read the files; without it they
    // would pass on values that were never written out.
    relaunch();
    EXPECT_EQ(stored(kSoundKey), "0");
    EXPECT_EQ(stored(kMusicKey), "1");
    EXPECT_FALSE(CommonUtils::getSoundAvailable());
    EXPECT_TRUE(CommonUtils::getMusicAvailable());
}

TEST_F(StoredValuesTest, ClickSoundIsATrackedClickEffect) {
    testing_support::RecordingAudio audio;
    // Ending comes before clearCalls so that any calls it makes are wiped too, and the record
    // holds just what the click causes.
    AudioEngine::end();
    audio->clearCalls();
    unsigned id = CommonUtils::playClickSound();
    auto played = audio->callsOf("playEffect");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].file, "click.mp3");
    EXPECT_FLOAT_EQ(played[0].value, 1.0f);
    EXPECT_EQ(played[0].id, id);
    AudioEngine::end();
}

// Eight hours are 28800 seconds and the limit itself does not count: 28800 is not settled, 28801
// is.
TEST_F(StoredValuesTest, InstallTimeIsStoredOnceAndSettlesAfterEightHours) {
    EXPECT_FALSE(CommonUtils::appInstalledRegist());
    EXPECT_EQ(stored(kInstallKey), std::to_string(now));
    const int64_t installed = now;

    struct Step {
        int64_t sinceInstall;
        bool settled;
    };
    // The steps are deliberately not in time order. After 28801 has settled, -5 (a clock set back
    // before the install) is unsettled again, so the answer is worked out from the stored time on
    // each call and not remembered.
    const Step steps[] = {{0, false}, {28800, false}, {28801, true}, {-5, false}, {1000000, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.sinceInstall);
        relaunch();
        now = installed + s.sinceInstall;
        EXPECT_EQ(CommonUtils::appInstalledRegist(), s.settled);
        EXPECT_EQ(stored(kInstallKey), std::to_string(installed));   // never moved
    }
}

TEST_F(StoredValuesTest, DamagedInstallTimeIsRecordedAfresh) {
    // The text begins with digits on purpose. Read leniently as 12 it would be an install time
    // long past and the call would return true; the whole text has to be a number.
    store(kInstallKey, "12ab");
    EXPECT_FALSE(CommonUtils::appInstalledRegist());
    EXPECT_EQ(stored(kInstallKey), std::to_string(now));
}

// The window is 14400 seconds, open at its end: a spin at start + 14399 belongs to it, one at
// start + 14400 does not.
TEST_F(StoredValuesTest, FreeSpinsCountWithinAFourHourWindow) {
    const int64_t start = now;
    EXPECT_EQ(CommonUtils::freeLotteryTimes(), 0);   // no window yet
    CommonUtils::didFreeLottery();
    EXPECT_EQ(stored(kWindowStartKey), std::to_string(start));
    EXPECT_EQ(stored(kWindowCountKey), "1");

    now = start + 100;
    CommonUtils::didFreeLottery();
    EXPECT_EQ(CommonUtils::freeLotteryTimes(), 2);

    now = start + 14399;   // the window's last second still counts into it
    EXPECT_EQ(CommonUtils::freeLotteryTimes(), 2);
    // A spin inside the window raises the count but leaves the start alone, so the window does not
    // slide along with use.
    CommonUtils::didFreeLottery();
    EXPECT_EQ(CommonUtils::freeLotteryTimes(), 3);
    EXPECT_EQ(stored(kWindowStartKey), std::to_string(start));

    now = start + 14400;   // past it: nothing used, and the next spin opens a new window
    EXPECT_EQ(CommonUtils::freeLotteryTimes(), 0);
    // The old count of 3 is replaced, not continued: the start moves to the present time and the
    // count begins at 1.
    CommonUtils::didFreeLottery();
    EXPECT_EQ(stored(kWindowStartKey), std::to_string(start + 14400));
    EXPECT_EQ(CommonUtils::freeLotteryTimes(), 1);

    relaunch();
    EXPECT_EQ(CommonUtils::freeLotteryTimes(), 1);
}

// A count is believed only with a readable window start and a clock that is not zero. In the row
// with the clock at zero the start is "0" as well, so plain subtraction would place it inside the
// window and report 4; the expected answer is 0.
TEST_F(StoredValuesTest, FreeSpinWindowNeedsADeviceClockAndAStoredCount) {
    struct Case {
        const char* name;
        const char* start;   // null: absent
        const char* count;
        int64_t clock;
        int used;            // freeLotteryTimes
        const char* countAfterSpin;
    };
    // Kept in a named string because the table rows hold only its c_str pointer. Sixty seconds
    // back is well within the window.
    const std::string inside = std::to_string(now - 60);
    const Case cases[] = {
        {"running window", inside.c_str(), "4", now, 4, "5"},
        {"window without a count", inside.c_str(), nullptr, now, 0, "1"},
        {"clock at zero", "0", "4", 0, 0, "1"},
        {"no window start", nullptr, "4", now, 0, "1"},
        {"damaged start", "soon", "4", now, 0, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoUtils::getInstance()->clearFile(kPlayer);
        if (c.start) store(kWindowStartKey, c.start);
        if (c.count) store(kWindowCountKey, c.count);
        int64_t saved = now;
        now = c.clock;
        // Read before the spin, since didFreeLottery rewrites the count and may open a new window.
        EXPECT_EQ(CommonUtils::freeLotteryTimes(), c.used);
        CommonUtils::didFreeLottery();
        EXPECT_EQ(stored(kWindowCountKey), c.countAfterSpin);
        now = saved;
    }
}

}  // namespace
