// The pause button and its popup: the clock of a time level, help, the switches, the leave
// buttons and the interstitial.
#include <gtest/gtest.h>

#include "common/CommonUtils.h"
#include "engine/scene/Label.h"
#include "level/popups/PauseLayer.h"
#include "level/popups/WarningLayer.h"
#include "tests/level_popups/PopupFixture.h"
#include "ui/HelpLayer.h"
#include "ui/QVControlSwitch.h"

using namespace engine;

namespace {

// The clock tests work by difference. They run frames and look at how far elapsedTime moved, so
// they hold whatever the clock already showed after the first settle.
class PausePopupTest : public PopupTest {
protected:
    // The 60 replaces the fixture's Limit of 20 moves and leaves far more time than the few
    // seconds these tests run.
    GameScene* openTimeLevel() { return openIdle({{"Type", "Time"}, {"Limit", "60"}}); }
    // The seconds the clock counts over `seconds` of frames.
    float counted(double seconds) {
        const float before = game()->elapsedTime;
        advance(seconds);
        return game()->elapsedTime - before;
    }
};

TEST_F(PausePopupTest, TheClockStandsWhileThePopupIsOpen) {
    ASSERT_TRUE(openTimeLevel());
    // The clock is first shown to run, so that the zero below is the popup's doing. The 0.4 leaves
    // slack for frame rounding in half a second.
    EXPECT_GT(counted(0.5), 0.4f);
    pressPause();
    PauseLayer* pause = popup<PauseLayer>();
    ASSERT_TRUE(pause);
    EXPECT_FLOAT_EQ(counted(1.0), 0);
    press(pause, "//Close");
    EXPECT_EQ(count<PauseLayer>(), 0);
    EXPECT_NEAR(counted(1.0), 1.0f, 0.05f);
}

TEST_F(PausePopupTest, QuitThenCancelBringsBackAPausePopupThatResumesOnce) {
    ASSERT_TRUE(openTimeLevel());
    pressPause();
    press(popup<PauseLayer>(), "//Quit");
    ASSERT_TRUE(popup<WarningLayer>());
    // The warning takes the place of the pause popup instead of lying over it, and the clock has
    // to stay stopped across that exchange.
    EXPECT_EQ(count<PauseLayer>(), 0);
    EXPECT_FLOAT_EQ(counted(1.0), 0);

    press(popup<WarningLayer>(), "//Cancel");
    EXPECT_EQ(count<WarningLayer>(), 0);
    ASSERT_EQ(count<PauseLayer>(), 1);
    frames(1);
    EXPECT_FLOAT_EQ(counted(1.0), 0);
    press(popup<PauseLayer>(), "//Close");
    // A clock resumed twice on the way through the warning would count about 2 here and miss the
    // range of 0.95 to 1.05.
    EXPECT_NEAR(counted(1.0), 1.0f, 0.05f);
}

TEST_F(PausePopupTest, HelpHidesThePopupAndItsCloseBringsTheSameOneBack) {
    ASSERT_TRUE(openTimeLevel());
    pressPause();
    PauseLayer* pause = popup<PauseLayer>();
    press(pause, "//Help");
    HelpLayer* help = popup<HelpLayer>();
    ASSERT_TRUE(help);
    EXPECT_FALSE(pause->isVisible());
    press(help, "//Close");
    // Comparing pointers proves that the popup was hidden and not rebuilt. It therefore has to
    // remain a child of the scene while help is open.
    EXPECT_EQ(popup<PauseLayer>(), pause);
    EXPECT_TRUE(pause->isVisible());
    // Closing help must not start the clock. That is left to the pause popup's own Close.
    EXPECT_FLOAT_EQ(counted(0.5), 0);
    press(pause, "//Close");
    EXPECT_GT(counted(0.5), 0.4f);
}

TEST_F(PausePopupTest, ALevelShowsThreeSpreadButtonsAndBothWaysOut) {
    ASSERT_TRUE(openIdle());
    pressPause();
    PauseLayer* pause = popup<PauseLayer>();
    // Three buttons of 80 take 240 of the width 728, and the rest is shared as three gaps of about
    // 162.67. The centres come to about 121.33, 364 and 606.67, so the middle button stands at
    // half the width.
    const float gap = (728.0f - 240) / 3;
    const char* names[] = {"Share", "Rate", "Help"};
    for (int i = 0; i < 3; ++i) {
        Node* button = pause->contentNode->getChildByName(names[i]);
        ASSERT_TRUE(button) << names[i];
        EXPECT_FLOAT_EQ(button->getPositionX(), gap / 2 + 40 + (gap + 80) * i);
    }
    EXPECT_FALSE(pause->contentNode->getChildByName("Feedback"));
    EXPECT_TRUE(pause->contentNode->getChildByName("Quit"));
    EXPECT_TRUE(pause->contentNode->getChildByName("Restart"));
    EXPECT_FALSE(pause->contentNode->getChildByName("QuitTraining"));
}

TEST_F(PausePopupTest, TrainingOffersOnlyItsQuit) {
    GameScene* level = openIdle();
    ASSERT_TRUE(level);
    // The target type has to change before the press, because the popup picks its leave buttons
    // from it when it opens.
    level->targetType = TargetTraining;
    pressPause();
    PauseLayer* pause = popup<PauseLayer>();
    EXPECT_TRUE(pause->contentNode->getChildByName("QuitTraining"));
    EXPECT_FALSE(pause->contentNode->getChildByName("Quit"));
    EXPECT_FALSE(pause->contentNode->getChildByName("Restart"));
    press(pause, "//QuitTraining");
    ASSERT_TRUE(popup<WarningLayer>());
    EXPECT_TRUE(popup<WarningLayer>()->isTraining);
    EXPECT_TRUE(popup<WarningLayer>()->isQuit);
}

TEST_F(PausePopupTest, MusicOffMutesTheTrackAndTheNextPopupShowsIt) {
    ASSERT_TRUE(openIdle());
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    pressPause();
    press(popup<PauseLayer>(), "//MusicSwitch");
    EXPECT_FALSE(CommonUtils::getMusicAvailable());
    // Switching the music off sets its volume to 0 and leaves the track playing, so switching it
    // on again needs no restart.
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0);
    press(popup<PauseLayer>(), "//Close");

    pressPause();
    // This popup was opened after the first one closed, so its switch can show off only by reading
    // the stored setting.
    auto* music = dynamic_cast<QVControlSwitch*>(findNodeByPath(popup<PauseLayer>(), "//MusicSwitch"));
    ASSERT_TRUE(music);
    EXPECT_FALSE(music->isOn());
    press(popup<PauseLayer>(), "//MusicSwitch");
    EXPECT_TRUE(CommonUtils::getMusicAvailable());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1);
}

TEST_F(PausePopupTest, NothingOpensOnceTheLimitIsSpent) {
    GameScene* level = openIdle();
    ASSERT_TRUE(level);
    level->endState = 1;
    // Clicks are compared with the count before the press, since the refused press has to be
    // silent as well as open nothing.
    const int clicks = effectPlays("click");
    pressPause();
    EXPECT_EQ(count<PauseLayer>(), 0);
    EXPECT_EQ(effectPlays("click"), clicks);
    EXPECT_FALSE(level->isScheduled(GameScene::kInterstitialAdShow));
}

TEST_F(PausePopupTest, TheInterstitialShowsOnceASecondAfterThePress) {
    ASSERT_TRUE(openIdle());
    pressPause();
    // The two steps bracket the delay: nothing after 0.95 seconds, one call after 1.05. The two
    // further seconds show that it does not repeat, and the popup stays open throughout.
    advance(0.95);
    EXPECT_EQ(bridgeCalls("interstitialShow"), 0u);
    advance(0.1);
    EXPECT_EQ(bridgeCalls("interstitialShow"), 1u);
    advance(2);
    EXPECT_EQ(bridgeCalls("interstitialShow"), 1u);
}

TEST_F(PausePopupTest, APauseBeforeTheFirstSettleCountsNothingUntilIt) {
    GameScene* level = openTimeLevel();
    ASSERT_TRUE(level);
    // The start sequence holds the board from its beginning to the end of the first settle.
    level->busy = true;
    // The level has already settled, so the state before that is put back by hand: the board held
    // and the frame updates off. Closing the popup in this state must not start the clock.
    level->unscheduleUpdate();
    pressPause();
    press(popup<PauseLayer>(), "//Close");
    EXPECT_FLOAT_EQ(counted(1.0), 0);
    // Letting the board go is enough to start the clock, with no further press.
    level->busy = false;
    EXPECT_GT(counted(0.5), 0.4f);
}

}  // namespace
