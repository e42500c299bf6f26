// The end check's exits in the scene: the boss's end, the clock stopped on a win, the continue
// offer and the next move.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/scene/GameScene.h"
#include "tests/level_turn/TurnLevels.h"
#include "tests/support/LevelSceneFixture.h"
#include "tests/support/RecordingAudio.h"

namespace {

const std::vector<std::string> kBoard = {"RGBY", "GBYG", "RRGR"};

class EndCheckSceneTest : public LevelSceneTest {
protected:
    GameScene* open(const turn_levels::Properties& properties) {
        GameScene* scene = openLevel(turn_levels::level(kBoard, properties));
        withoutStart();
        return scene;
    }
    // Runs frames until the play has recorded its end (bonus time over); false after the budget.
    bool runUntilTheEnd(const GameScene* scene) {
        for (int frame = 0; frame < 4 * kSettleFrameBudget && scene->playEnd == PlayEnd::None; ++frame) frames(1);
        return scene->playEnd != PlayEnd::None;
    }
    int played(const std::string& name) const {
        const std::vector<std::string> effects = audio.effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), name + ".mp3"));
    }

    testing_support::RecordingAudio audio;
};

TEST_F(EndCheckSceneTest, ADefeatedBossEndsTheLevelWon) {
    GameScene* scene = open({{"Boss", "Boss_3,2,300"}, {"Target", "FishRed,FishBlue"}});
    ASSERT_TRUE(scene);
    scene->bossInfo.damage = scene->bossInfo.hitPoints;
    scene->endCheck();
    EXPECT_EQ(scene->endState, 3) << "the win hands over to bonus time";
    EXPECT_EQ(played("bossdead"), 1);
    ASSERT_TRUE(scene->bossNode);
    EXPECT_EQ(scene->bossNode->getTag(), GameScene::BossEnd);
    EXPECT_TRUE(runUntilTheEnd(scene));
    EXPECT_EQ(scene->playEnd, PlayEnd::Won);
    EXPECT_TRUE(scene->busy);
}

TEST_F(EndCheckSceneTest, AWinStopsTheClockOfATimeLevel) {
    GameScene* scene = open({{"Type", "Time"}, {"Limit", "60"}, {"Target", "FishRed:3"}});
    ASSERT_TRUE(scene);
    scene->scheduleUpdate();
    advance(1);
    const float before = scene->elapsedTime;
    EXPECT_GT(before, 0);
    scene->targets[FishRed].realizedCount = 3;
    scene->endCheck();
    EXPECT_GT(scene->endState, 1);
    // Bonus time spends what is left through its flights; the frame tick counts nothing more.
    EXPECT_TRUE(runUntilTheEnd(scene));
    EXPECT_EQ(scene->playEnd, PlayEnd::Won);
    const float spent = scene->elapsedTime;
    EXPECT_GE(spent, before);
    scene->busy = false;   // even with the board free
    advance(2);
    EXPECT_EQ(scene->elapsedTime, spent);
}

TEST_F(EndCheckSceneTest, ASpentLimitShortOfTheGoalOffersToContinue) {
    GameScene* scene = open({{"Limit", "1"}});
    ASSERT_TRUE(scene);
    scene->endState = 1;
    scene->endCheck();
    EXPECT_EQ(scene->playEnd, PlayEnd::ContinueOffer);
    EXPECT_TRUE(scene->busy);
    EXPECT_FALSE(scene->isScheduled(GameScene::kAutoTips));
}

TEST_F(EndCheckSceneTest, PlayGoingOnOffersTheNextMove) {
    GameScene* scene = open({});
    ASSERT_TRUE(scene);
    scene->busy = true;
    scene->endCheck();
    EXPECT_EQ(scene->playEnd, PlayEnd::None);
    EXPECT_FALSE(scene->busy);
    EXPECT_TRUE(scene->isScheduled(GameScene::kAutoTips));
}

}  // namespace
