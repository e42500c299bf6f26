// After-fall passes on the scene: a multiple lasts through the move that raised it and lapses on
// the next move's first pass; a quiet pass ends in the next move.
#include <gtest/gtest.h>

#include "level/scene/GameScene.h"
#include "tests/level_turn/TurnLevels.h"
#include "tests/support/LevelSceneFixture.h"

namespace {

using AfterFallSceneTest = LevelSceneTest;

TEST_F(AfterFallSceneTest, MultiplesLastThroughTheMoveThatRaisedThem) {
    GameScene* scene = openLevel(turn_levels::level({"RGBY", "GBYG", "RRGR"}));
    ASSERT_TRUE(scene);
    withoutStart();
    GameElement* old = scene->blocks[8].mainElement;
    GameElement* raised = scene->blocks[9].mainElement;
    old->setMultiple(1);
    raised->setMultiple(1);
    scene->raisedFish = {raised};
    scene->busy = true;

    scene->afterFall();
    EXPECT_EQ(old->getMultiple(), 0);
    EXPECT_EQ(raised->getMultiple(), 1);
    EXPECT_TRUE(scene->raisedFish.empty()) << "the next move starts";
    EXPECT_FALSE(scene->busy);
    EXPECT_TRUE(scene->isScheduled(GameScene::kAutoTips));

    scene->busy = true;
    scene->afterFall();   // the next move's first pass
    EXPECT_EQ(raised->getMultiple(), 0);
}

}  // namespace
