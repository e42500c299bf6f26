// The role and boss figures on a boss level, and the piranha of a butterfly level.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/timeline/ActionTimeline.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"
#include "tests/level_hud/HudLevels.h"
#include "tests/support/LevelSceneFixture.h"
#include "tests/support/RecordingAudio.h"

using namespace engine;
using testing_support::RecordingAudio;

namespace {

// The tests step one frame more than these lengths, so that the clip has ended and its follow-up
// status is in place when they look. If the clips change length, these numbers must change with
// them.
constexpr int kAttackFrames = 80;   // the stand-in art's lengths
constexpr int kStrikeFrames = 40;
constexpr int kSkillFrames = 60;

class FiguresTest : public LevelSceneTest {
protected:
    // The result may be null, as a function that returns a value cannot use ASSERT. Each test
    // therefore asserts on the level before using it.
    GameScene* openBoss() {
        GameScene* level = openLevel(hud_levels::boss());
        // The turtle would open play with its skill; the figures are tested on their own.
        withoutStart();
        if (level) {
            EXPECT_EQ(level->targetType, TargetBoss);
            // The figures alone: no start of play, whose boss turn would change them.
            withoutStart();
        }
        return level;
    }
    // A figure's status is kept as the tag of its node, so these two helpers read the state
    // straight from the scene. -99 stands for a missing figure and differs from -1, which an
    // existing node can carry.
    static int roleTag(const GameScene* level) { return level->roleNode ? level->roleNode->getTag() : -99; }
    static int bossTag(const GameScene* level) { return level->bossNode ? level->bossNode->getTag() : -99; }
};

TEST_F(FiguresTest, ABossLevelShowsTheRoleFacingTheBossWithFullHealth) {
    GameScene* level = openBoss();
    ASSERT_TRUE(level && level->roleNode && level->bossNode);
    EXPECT_EQ(roleTag(level), GameScene::RoleNormal);
    EXPECT_EQ(bossTag(level), GameScene::BossNormal);
    EXPECT_EQ(level->roleNode->getParent(), level->roleArea);
    // The role is placed from the left edge and the boss mirrored from the right, so the boss's
    // offset counts inwards. With a width of 640, a margin of 10 and offsets of 100, the role
    // would stand at 110 and the boss at 530.
    const float width = level->roleArea->getContentSize().width;
    const Vec2 offset = GameScene::csbPos(level->roleNode);
    EXPECT_EQ(level->roleNode->getPosition(), offset + Vec2(level->boardMarginX, level->roleAreaBottom));
    const Vec2 bossOffset = GameScene::csbPos(level->bossNode);
    EXPECT_FLOAT_EQ(level->bossNode->getPositionX(), width - (bossOffset.x + level->boardMarginX));
    EXPECT_GT(level->bossNode->getPositionX(), level->roleNode->getPositionX()) << "the boss faces the role";
    EXPECT_EQ(GameScene::csbPos(nullptr), Vec2::ZERO);

    ASSERT_TRUE(level->bossHpBar && level->bossHpLabel);
    EXPECT_FLOAT_EQ(level->bossHpBar->getPercentage(), 100);
    EXPECT_EQ(level->bossHpLabel->getString(), "300/300");
    // The turtle's bar at boss level 2 stands 78 points above it.
    const Node* bar = level->bossHpBar->getParent();
    EXPECT_FLOAT_EQ(bar->getPositionY(), level->bossNode->getPositionY() + 78);
    EXPECT_EQ(bar->getLocalZOrder(), 1);
    EXPECT_EQ(level->roleArea->getChildByName("FishBowl"), nullptr);

    // bossInfo holds the damage dealt, not the health left. 450 against 300 must show as 0 and not
    // as -150, in the label as well as in the bar.
    level->bossInfo.damage = 450;
    level->refreshBossBloodInfo();
    EXPECT_EQ(level->bossHpLabel->getString(), "0/300");
    EXPECT_FLOAT_EQ(level->bossHpBar->getPercentage(), 0);
}

// roleStatusChange returns the timeline it runs. While an attack runs, another status is refused
// with null, and a second attack request hands back the running timeline instead of starting over.
TEST_F(FiguresTest, TheAttackRunsToItsEndAndTheBossStrikesBack) {
    GameScene* level = openBoss();
    ASSERT_TRUE(level);
    ActionTimeline* attack = level->roleStatusChange(GameScene::RoleAttack);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(roleTag(level), GameScene::RoleAttack);
    EXPECT_EQ(level->roleStatusChange(GameScene::RoleNormal), nullptr) << "no change during the attack";
    EXPECT_EQ(level->roleStatusChange(GameScene::RoleDizzy), nullptr);
    EXPECT_EQ(level->roleStatusChange(GameScene::RoleAttack), attack) << "the running attack";
    EXPECT_EQ(roleTag(level), GameScene::RoleAttack);

    // One move before the skill: the boss turns angry after its strike.
    level->bossInfo.skillCounter = level->bossInfo.skillPeriod - 1;
    // The end of the attack does two things at once: it puts the role back to normal and starts
    // the boss's strike.
    frames(kAttackFrames + 1);
    EXPECT_EQ(roleTag(level), GameScene::RoleNormal);
    EXPECT_EQ(bossTag(level), GameScene::BossStrike);
    level->bossStatusChange(GameScene::BossNormal);
    EXPECT_EQ(bossTag(level), GameScene::BossStrike) << "a strike gives way only to a skill or the end";
    frames(kStrikeFrames + 1);
    EXPECT_EQ(bossTag(level), GameScene::BossAnger);

    // Otherwise it returns to its idle loop.
    level->bossInfo.skillCounter = 0;
    level->roleStatusChange(GameScene::RoleAttack);
    // The strike begins only after the attack is over, so the lengths add up: 80 + 40, plus one
    // extra frame for each clip, is 122.
    frames(kAttackFrames + kStrikeFrames + 2);
    EXPECT_EQ(bossTag(level), GameScene::BossNormal);
}

TEST_F(FiguresTest, TheSkillGivesWayOnlyToTheEndAndTheStoneStunsTheRole) {
    RecordingAudio audio;
    GameScene* level = openBoss();
    ASSERT_TRUE(level);
    level->bossInfo.bossKind = 6;   // the stone
    // With this flag set, the end of the skill leaves the role in RoleDizzy, and a later attack
    // does not bring it back to RoleNormal.
    level->roleDizzy = true;
    level->bossStatusChange(GameScene::BossSkill);
    EXPECT_EQ(bossTag(level), GameScene::BossSkill);
    level->bossStatusChange(GameScene::BossStrike);
    EXPECT_EQ(bossTag(level), GameScene::BossSkill);
    frames(kSkillFrames + 1);
    EXPECT_EQ(roleTag(level), GameScene::RoleDizzy);
    const std::vector<std::string> played = audio.effectsPlayed();
    // Gives the position of the first effect whose name contains the text, or -1 if there is none.
    // The dot in "bossskill." keeps it from matching "bossskillend" as well.
    auto at = [&](const std::string& name) {
        for (size_t i = 0; i < played.size(); ++i)
            if (played[i].find(name) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    // Needed before the order checks: were the skill sound missing, its -1 would let the next
    // comparison pass for any sick sound.
    EXPECT_GE(at("bossskill."), 0);
    EXPECT_GT(at("rolesick"), at("bossskill."));
    EXPECT_GT(at("bossskillend"), at("rolesick"));

    // A dizzy role's attack ends on its last frame: it stays until the boss's strike stuns it again.
    level->roleStatusChange(GameScene::RoleAttack);
    frames(kAttackFrames + 1);
    // The role node still exists but holds none of the statuses, unlike the plain attack above,
    // which ends in RoleNormal.
    EXPECT_EQ(roleTag(level), -1);
    EXPECT_EQ(bossTag(level), GameScene::BossStrike);
    frames(kStrikeFrames + 1);
    EXPECT_EQ(roleTag(level), GameScene::RoleDizzy);

    level->bossStatusChange(GameScene::BossEnd);
    EXPECT_EQ(bossTag(level), GameScene::BossEnd);
    // The end was accepted from a dizzy fight's strike cycle, and now every other boss status used
    // in these tests is requested in turn and must be ignored.
    for (auto status : {GameScene::BossNormal, GameScene::BossAnger, GameScene::BossSkill, GameScene::BossStrike})
        level->bossStatusChange(status);
    EXPECT_EQ(bossTag(level), GameScene::BossEnd) << "the end is final";
}

TEST_F(FiguresTest, TheIdleBossPlaysItsFirstClipTwiceThenTheSecond) {
    GameScene* level = openBoss();
    ASSERT_TRUE(level);
    level->bossStatusChange(GameScene::BossAnger);
    // The idle loop runs as an action tagged with its status, so it is looked up by the same value
    // that the node carries.
    auto* idle = dynamic_cast<ActionTimeline*>(level->bossNode->getActionByTag(GameScene::BossAnger));
    ASSERT_NE(idle, nullptr);
    // The clips of the stand-in art are frames 0-30 and 30-60; look in the middle of each step.
    std::vector<int> starts;
    // Fifteen frames put the samples at 15, 45, 75 and so on, well away from the clip changes at
    // multiples of 30. One cycle is 90 frames, first clip twice and second once, so six samples
    // cover two cycles.
    frames(15);
    for (int step = 0; step < 6; ++step) {
        starts.push_back(idle->getStartFrame());
        frames(30);
    }
    EXPECT_EQ(starts, (std::vector<int>{0, 0, 30, 0, 0, 30}));
}

TEST_F(FiguresTest, AButterflyLevelShowsOnlyThePatrollingPiranha) {
    GameScene* level = openLevel(hud_levels::butterfly());
    ASSERT_TRUE(level && level->piranha);
    EXPECT_EQ(level->roleNode, nullptr);
    EXPECT_EQ(level->bossNode, nullptr);
    EXPECT_EQ(level->roleArea->getChildByName("FishBowl"), nullptr);
    EXPECT_EQ(level->piranha->getParent(), level->roleArea);
    EXPECT_EQ(level->piranha->getLocalZOrder(), 1);

    const Size size = level->piranha->getContentSize();
    const float width = level->roleArea->getContentSize().width;
    const float visible = Director::getInstance()->getVisibleSize().width;
    // The position is the centre of the piranha, hence the half sizes. It starts at the right
    // edge, one board margin in.
    const Vec2 start(width - level->boardMarginX - size.width / 2, level->roleAreaBottom + size.height / 2);
    // The tolerance of a point allows for the patrol having already moved a little while the level
    // opened.
    EXPECT_NEAR(level->piranha->getPositionX(), start.x, 1);
    EXPECT_FLOAT_EQ(level->piranha->getPositionY(), start.y);
    EXPECT_FLOAT_EQ(level->piranha->getScaleX(), 1);

    advance(5.0);
    // One advance of 5.0 covers a full crossing of the visible width less the piranha's own width.
    // At the far end it is mirrored through a negative x scale, and the second crossing restores
    // both position and scale.
    EXPECT_NEAR(level->piranha->getPositionX(), start.x - (visible - size.width), 0.5);
    EXPECT_FLOAT_EQ(level->piranha->getScaleX(), -1);
    advance(5.0);
    EXPECT_NEAR(level->piranha->getPositionX(), start.x, 0.5);
    EXPECT_FLOAT_EQ(level->piranha->getScaleX(), 1);
}

TEST_F(FiguresTest, ALevelWithoutBossShowsTheRoleAndTheFishBowl) {
    GameScene* level = openLevel(hud_levels::collect());
    ASSERT_TRUE(level);
    EXPECT_NE(level->roleNode, nullptr);
    EXPECT_EQ(level->bossNode, nullptr);
    EXPECT_EQ(level->bossHpBar, nullptr);
    Node* bowl = level->roleArea->getChildByName("FishBowl");
    ASSERT_NE(bowl, nullptr);
    const Vec2 offset = GameScene::csbPos(bowl);
    // The bowl takes the boss's place and is mirrored from the right edge in the same way.
    EXPECT_FLOAT_EQ(bowl->getPositionX(), level->roleArea->getContentSize().width - (offset.x + level->boardMarginX));
    EXPECT_FLOAT_EQ(bowl->getPositionY(), offset.y + level->roleAreaBottom);
    // A status change may be requested on a level without a boss; it must neither fail on the null
    // node nor create a figure.
    level->bossStatusChange(GameScene::BossNormal);
    EXPECT_EQ(level->bossNode, nullptr) << "no boss on a collect level";
}

}  // namespace
