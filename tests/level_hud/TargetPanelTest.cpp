// The target panel on the virtual clock: what it hides and shows, when it hands over, and that it
// keeps every touch from the board below.
#include <gtest/gtest.h>

#include "common/RandomDevice.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "level/popups/TargetLayer.h"
#include "level/scene/GameScene.h"
#include "tests/level_hud/HudLevels.h"
#include "tests/support/LevelSceneFixture.h"

using namespace engine;

namespace {

// 1/24 + 1/12 + 1/3 + 1/6 + 1/24 + 1/6 s with one target.
constexpr int kOneTargetFrames = 50;

class TargetPanelTest : public LevelSceneTest {
protected:
    static TargetLayer* panelOf(const GameScene* level) {
        for (Node* child : level->getChildren())
            if (auto* panel = dynamic_cast<TargetLayer*>(child)) return panel;
        return nullptr;
    }
    // Opens the level with its own panel replaced by one that counts its hand-overs.
    GameScene* openCounted(const std::string& text) {
        GameScene* level = createLevel(text);
        if (!level) return nullptr;
        if (TargetLayer* own = panelOf(level)) own->removeFromParent();
        level->addChild(TargetLayer::create(level, [this] { ++handOvers; }));
        Director::getInstance()->replaceScene(level);
        return level;
    }
    int handOvers = 0;
};

TEST_F(TargetPanelTest, ThePanelIsTheScenesLastChildAndLeavesTheBoardIdle) {
    GameScene* level = openLevel(hud_levels::collect());
    ASSERT_TRUE(level);
    EXPECT_NE(dynamic_cast<TargetLayer*>(level->getChildren().back()), nullptr);
    frames(kOneTargetFrames + 5);
    EXPECT_EQ(panelOf(level), nullptr);
    // The first settle then hands the board to the player.
    EXPECT_TRUE(waitUntilSettled());
    EXPECT_FALSE(level->busy);
}

TEST_F(TargetPanelTest, OneTargetHandsOverOnceWhenItsIconHasFlown) {
    GameScene* level = openCounted(hud_levels::collect());
    ASSERT_TRUE(level);
    const TargetAndRealized& target = level->targets.at(FishRed);
    ASSERT_TRUE(target.iconNode && target.countLabel && target.completedIcon);
    EXPECT_FALSE(target.iconNode->isVisible());
    EXPECT_FALSE(target.countLabel->isVisible());
    EXPECT_EQ(target.countLabel->getString(), "5");

    frames(kOneTargetFrames - 2);
    EXPECT_EQ(handOvers, 0);
    EXPECT_NE(panelOf(level), nullptr);
    EXPECT_FALSE(target.iconNode->isVisible());
    frames(4);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(panelOf(level), nullptr);
    EXPECT_TRUE(target.iconNode->isVisible());
    EXPECT_TRUE(target.countLabel->isVisible());
    EXPECT_FALSE(target.completedIcon->isVisible());
    frames(60);
    EXPECT_EQ(handOvers, 1);
}

TEST_F(TargetPanelTest, AScoreLevelHidesItsGoalWhileThePanelShowsIt) {
    GameScene* level = openCounted(hud_levels::score());
    ASSERT_TRUE(level && level->scoreTargetLabel);
    EXPECT_EQ(level->targetType, TargetScore);
    EXPECT_EQ(level->scoreTargetLabel->getString(), "100");
    EXPECT_FALSE(level->scoreTargetLabel->isVisible());
    frames(60);   // 1/24 + 1/2 + 1/6 s
    EXPECT_EQ(handOvers, 1);
    EXPECT_TRUE(level->scoreTargetLabel->isVisible());
    EXPECT_EQ(panelOf(level), nullptr);
}

TEST_F(TargetPanelTest, ATrainingGameHidesNothing) {
    useLevelText(hud_levels::collect());
    RandomDevice::setSource([] { return 3u; });
    GameScene* level = GameScene::create(TimeMode);
    ASSERT_TRUE(level && level->lightIcon && level->lightLabel);
    EXPECT_FALSE(level->scoreLabel->isVisible()) << "training shows light, not score";
    Director::getInstance()->replaceScene(level);
    frames(2);
    ASSERT_NE(panelOf(level), nullptr);
    EXPECT_TRUE(level->lightIcon->isVisible());
    EXPECT_TRUE(level->lightLabel->isVisible());
    frames(60);
    EXPECT_EQ(panelOf(level), nullptr);
}

TEST_F(TargetPanelTest, ATapDuringThePanelReachesNothingBelowIt) {
    GameScene* level = openLevel(hud_levels::collect());
    ASSERT_TRUE(level);
    tapCell(4);
    EXPECT_EQ(level->selectedCell, -1) << "the panel swallows the tap";
    frames(kOneTargetFrames + 5);
    ASSERT_TRUE(waitUntilSettled());   // the first settle
    tapCell(4);
    EXPECT_EQ(level->selectedCell, 4) << "the board takes taps once the panel is gone";
}

TEST_F(TargetPanelTest, AnEmptyCallbackFinishesCleanly) {
    GameScene* level = createLevel(hud_levels::boss());
    ASSERT_TRUE(level);
    if (TargetLayer* own = panelOf(level)) own->removeFromParent();
    level->addChild(TargetLayer::create(level, nullptr));
    Director::getInstance()->replaceScene(level);
    // Two targets: 1/24 + 2/12 + 1/3 + 1/6 + 2/24 + 1/6 s.
    frames(60);
    EXPECT_EQ(panelOf(level), nullptr);
    for (const auto& [kind, target] : level->targets) {
        EXPECT_TRUE(target.iconNode->isVisible()) << kind;
        EXPECT_EQ(target.countLabel, nullptr) << "a boss level's icons carry no count";
    }
    EXPECT_EQ(TargetLayer::create(nullptr, nullptr), nullptr) << "a panel needs its scene";
}

}  // namespace
