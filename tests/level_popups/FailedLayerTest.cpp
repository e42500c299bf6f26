// The lose popup: its goal box for each kind of goal, its retry through the pre-level popup and
// its way back to the map.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "level/popups/FailedLayer.h"
#include "map/LevelSelectedLayer.h"
#include "map/MenuScene.h"
#include "tests/level_popups/PopupFixture.h"

using namespace engine;

namespace {

// Opens the lose popup over an idle level and reads its goal box by node name, then follows its
// two ways out. showFailed marks the play as failed and puts up the popup; the goal box is filled
// from the level's state, so each test sets targets, score or boss before opening it. Retry leads
// to the pre-level popup over the same level, Close to the map. The helpers look the popup up
// again at each call and need it to be open.
class FailedLayerTest : public PopupTest {
protected:
    FailedLayer* lose() {
        game()->showFailed();
        return popup<FailedLayer>();
    }
    Node* box() const { return findNodeByPath(popup<FailedLayer>(), "//GoalBox"); }
    const Label* label(const std::string& name) const { return dynamic_cast<const Label*>(box()->getChildByName(name)); }
};

// An empty name stands for a missing node, a node that is no sprite or a sprite without a frame.
// The comparison then fails with a readable message instead of a crash.
std::string frameOf(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getPlaceholderName() : "";
}

TEST_F(FailedLayerTest, TargetsShowTheirCountsAndSigns) {
    GameScene* level = openIdle({{"Target", "FishRed:5,FishBlue:3"}});
    ASSERT_TRUE(level);
    // One goal overshot and one missed: 7 of 5 shows just the required "5" in green, 1 of 3 shows
    // "1/3" in red.
    level->targets[FishRed].realizedCount = 7;
    level->targets[FishBlue].realizedCount = 1;
    ASSERT_TRUE(lose());
    EXPECT_EQ(level->playEnd, PlayEnd::Failed);

    // The number in a node's name is not its place in the list: the second target, blue, is found
    // under Count3.
    const Label* red = label("Count1");
    const Label* blue = label("Count3");
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->getString(), "5");
    EXPECT_EQ(red->getTextColor(), Color4B(42, 155, 23, 255));
    EXPECT_EQ(blue->getString(), "1/3");
    EXPECT_EQ(blue->getTextColor(), Color4B(204, 57, 57, 255));
    EXPECT_EQ(frameOf(box()->getChildByName("Target1")->getChildByName("Sign")), "window-fail-completed.png");
    EXPECT_EQ(frameOf(box()->getChildByName("Target3")->getChildByName("Sign")), "window-fail-mark.png");
}

TEST_F(FailedLayerTest, AScoreLevelShowsItsScoreAgainstTheFirstStar) {
    GameScene* level = openIdle({{"Target", ""}});
    ASSERT_TRUE(level);
    // An empty target list is what makes this a score level, so the precondition is checked before
    // the score is set.
    ASSERT_EQ(level->targetType, TargetScore);
    level->currentScore = 80;
    ASSERT_TRUE(lose());
    ASSERT_TRUE(label("Score") && label("FirstStar"));
    EXPECT_EQ(label("Score")->getString(), "80");
    EXPECT_EQ(label("FirstStar")->getString(), "100");
    EXPECT_LT(box()->getChildByName("Score")->getPositionX(), box()->getChildByName("FirstStar")->getPositionX());
}

TEST_F(FailedLayerTest, ABossDuelShowsTheStunnedRoleAndWhatIsLeftOfTheBoss) {
    GameScene* level = openIdle();
    ASSERT_TRUE(level);
    struct Case {
        int kind, bossLevel, damage;
        const char* body;
        float barHeight;
        const char* text;
        float percent;
    };
    // Each boss has 40 health. Damage 10 leaves 30/40, which is 75 percent; damage 55 is more than
    // it has and stops at 0/40 instead of going negative. Boss levels 5 and 3 both show body 3,
    // and level 0 shows body 1.
    const Case cases[] = {
        {11, 5, 10, "boss-jellyfish3-body.png", 95, "30/40", 75},
        {9, 3, 0, "boss-octopus3-body.png", 94, "40/40", 100},
        {2, 0, 55, "boss-turtle1-body.png", 78, "0/40", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        level->targetType = TargetBoss;
        level->bossInfo = {c.kind, c.bossLevel, 40, c.damage};
        // The popup is built directly instead of through showFailed, so one level can carry the
        // cases in turn. Each popup is removed at the end of its round.
        FailedLayer* failed = FailedLayer::create(level);
        ASSERT_TRUE(failed);
        level->addChild(failed);
        Node* goal = findNodeByPath(failed, "//GoalBox");
        Node* boss = goal->getChildByName("Boss");
        ASSERT_TRUE(boss);
        EXPECT_EQ(frameOf(boss->getChildByName("Body")), c.body);
        Node* bar = goal->getChildByName("BossBar");
        // The bar's height is measured from the boss, so moving the whole group within the box
        // does not break the test.
        EXPECT_FLOAT_EQ(bar->getPositionY() - boss->getPositionY(), c.barHeight);
        EXPECT_EQ(dynamic_cast<Label*>(bar->getChildByName("Text"))->getString(), c.text);
        EXPECT_FLOAT_EQ(dynamic_cast<ProgressTimer*>(bar->getChildByName("Fill"))->getPercentage(), c.percent);
        Node* role = goal->getChildByName("Role");
        ASSERT_TRUE(role);
        EXPECT_LT(role->getPositionX(), boss->getPositionX());
        failed->removeFromParent();
    }
}

TEST_F(FailedLayerTest, RetryOpensThePreLevelPopupOverTheLevelWhoseCloseLeadsToTheMap) {
    GameScene* level = openIdle({}, 4);
    ASSERT_TRUE(lose());
    // The native ad is loaded with the popup and has to be removed on either way out, here by
    // Retry and in the next test by Close.
    EXPECT_EQ(bridgeCalls("nativeLoad"), 1u);
    EXPECT_EQ(effectPlays("fail"), 1);
    press(popup<FailedLayer>(), "//Retry");
    EXPECT_EQ(count<FailedLayer>(), 0);
    EXPECT_EQ(bridgeCalls("nativeRemove"), 1u);
    LevelSelectedLayer* selected = popup<LevelSelectedLayer>();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->levelIndex, 4);
    // The lost level is still the running scene and still busy beneath the pre-level popup, so the
    // board is not given back to the player.
    EXPECT_EQ(game(), level);
    EXPECT_TRUE(level->busy);

    press(selected, "//Close");
    MenuScene* map = waitForScene<MenuScene>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->focusLevel, 4);
}

TEST_F(FailedLayerTest, CloseLeadsToTheMapOnTheLevel) {
    ASSERT_TRUE(openIdle({}, 7));
    ASSERT_TRUE(lose());
    // The interstitial has been shown by 1.1 s after the popup opened, so the wait has to come
    // before the close.
    advance(1.1);
    EXPECT_EQ(bridgeCalls("interstitialShow"), 1u);
    press(popup<FailedLayer>(), "//Close");
    EXPECT_EQ(bridgeCalls("nativeRemove"), 1u);
    MenuScene* map = waitForScene<MenuScene>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->focusLevel, 7);
}

}  // namespace
