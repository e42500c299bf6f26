// Handing the next move over: the reshuffle request, the praise, the lesson's re-run and the hint
// tick on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "level/rules/MoveSearch.h"
#include "level/scene/GameScene.h"
#include "tests/level_turn/TurnLevels.h"
#include "tests/support/LevelSceneFixture.h"
#include "tests/support/RecordingAudio.h"

namespace {

// Cells 0 … 11, bottom row first; moving the red fish of 3 into 2 lines up 0, 1 and 3.
const std::vector<std::string> kWithMove = {"RGBY", "GBYG", "RRGR"};
const std::vector<std::string> kWithoutMove = {"RGBY", "BYRG", "RGBY"};

class TipsTest : public LevelSceneTest {
protected:
    // The level with its board as the file sets it, play not started.
    GameScene* openIdle(const std::vector<std::string>& rows) {
        GameScene* scene = openLevel(turn_levels::level(rows));
        withoutStart();
        return scene;
    }
    int played(const std::string& name) const {
        const std::vector<std::string> effects = audio.effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), name + ".mp3"));
    }
    int prompts() const {
        int count = 0;
        for (engine::Node* child : game()->underLayer->getChildren())
            if (child->getLocalZOrder() == 9 && dynamic_cast<engine::Sprite*>(child)) ++count;
        return count;
    }

    testing_support::RecordingAudio audio;
};

TEST_F(TipsTest, TheFirstSettleOffersTheFirstMove) {
    GameScene* scene = openLevel(turn_levels::level(kWithMove));
    ASSERT_TRUE(scene);
    frames(kSettleFrameBudget);
    EXPECT_TRUE(settled());
    EXPECT_TRUE(scene->isScheduled(GameScene::kAutoTips));

    // A first board without a move is reshuffled, and the move it leaves is offered.
    openLevel(turn_levels::level(kWithoutMove));
    frames(kSettleFrameBudget);
    EXPECT_GE(played("p_shuffle"), 1);
    EXPECT_EQ(game()->playEnd, PlayEnd::None);
    EXPECT_TRUE(settled());
    EXPECT_TRUE(game()->isScheduled(GameScene::kAutoTips));
}

TEST_F(TipsTest, ComboGivesPraiseWordAndSound) {
    GameScene* scene = openIdle(kWithMove);
    ASSERT_TRUE(scene);
    scene->busy = true;
    scene->comboCount = 4;
    scene->autoTipsCheck();
    EXPECT_EQ(played("v_good"), 1);
    engine::Node* word = scene->getChildByName(GameScene::kPraise);
    ASSERT_TRUE(word);
    EXPECT_EQ(word->getPosition(), scene->pieceLayer->convertToWorldSpace(scene->boardCentre));
    EXPECT_FALSE(scene->busy);
    EXPECT_EQ(scene->comboCount, 0);
    EXPECT_EQ(scene->playEnd, PlayEnd::None);

    // A later praise replaces the word; the word leaves at its last frame.
    scene->comboCount = 11;
    scene->autoTipsCheck();
    EXPECT_EQ(played("v_unbelievable"), 1);
    int words = 0;
    for (engine::Node* child : scene->getChildren()) words += child->getName() == GameScene::kPraise;
    EXPECT_EQ(words, 1);
    advance(2);
    EXPECT_FALSE(scene->getChildByName(GameScene::kPraise));
}

TEST_F(TipsTest, NoPraiseBelowThreeAndNoneInsideARunningCheck) {
    GameScene* scene = openIdle(kWithMove);
    ASSERT_TRUE(scene);
    scene->comboCount = 2;
    scene->autoTipsCheck();
    // The lesson dispatch's re-run comes while the outer check still runs: it has praised already.
    scene->comboCount = 4;
    scene->tipsCheckDepth = 1;
    scene->autoTipsCheck();
    scene->tipsCheckDepth = 0;
    EXPECT_FALSE(scene->getChildByName(GameScene::kPraise));
    for (const char* sound : {"v_good", "v_great", "v_excellent", "v_amazing", "v_unbelievable"})
        EXPECT_EQ(played(sound), 0) << sound;
    EXPECT_FALSE(scene->busy);
}

TEST_F(TipsTest, BoardWithoutMoveIsReshuffledAndArmsNothing) {
    GameScene* scene = openIdle(kWithoutMove);
    ASSERT_TRUE(scene);
    ASSERT_FALSE(MoveSearch::find(scene->boardState(), scene->swapBarriers, false).found());
    scene->comboCount = 4;
    scene->autoTipsCheck();
    EXPECT_EQ(played("p_shuffle"), 1);
    EXPECT_EQ(scene->playEnd, PlayEnd::None);
    EXPECT_TRUE(scene->busy);
    EXPECT_FALSE(scene->isScheduled(GameScene::kAutoTips));
    EXPECT_EQ(played("v_good"), 0);
}

TEST_F(TipsTest, IdlePlayerSeesTheHintEveryFiveSeconds) {
    GameScene* scene = openIdle(kWithMove);
    ASSERT_TRUE(scene);
    EXPECT_EQ(MoveSearch::find(scene->boardState(), scene->swapBarriers, false).cells, (std::set<int>{0, 1, 3}));
    scene->autoTipsCheck();
    advance(4.9);
    EXPECT_EQ(played("tips"), 0);
    advance(0.2);
    EXPECT_EQ(played("tips"), 1);
    EXPECT_EQ(prompts(), 3);
    advance(1.0);   // two blinks of half a second
    EXPECT_EQ(prompts(), 0);
    advance(12 - 6.1);
    EXPECT_EQ(played("tips"), 2);
}

TEST_F(TipsTest, NoHintWhileBusy) {
    GameScene* scene = openIdle(kWithMove);
    ASSERT_TRUE(scene);
    scene->autoTipsCheck();
    scene->busy = true;
    advance(11);
    EXPECT_EQ(played("tips"), 0);
    EXPECT_EQ(prompts(), 0);
    EXPECT_TRUE(scene->isScheduled(GameScene::kAutoTips));
}

TEST_F(TipsTest, HintsSurviveASwapThatSlidesBack) {
    GameScene* scene = openIdle(kWithMove);
    ASSERT_TRUE(scene);
    scene->autoTipsCheck();
    dragCell(8, 9);   // blue onto green and back: no run
    waitUntilSettled();
    advance(5.1);
    EXPECT_EQ(played("tips"), 1);
}

}  // namespace
