// The boss's turn on the board: the shots landing on arrival, the merman's meal and heal, the
// stone's stun and the turtle's forbidden targets.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "level/rules/BossRules.h"
#include "level/rules/EndCheck.h"
#include "level/rules/MoveSearch.h"
#include "tests/level_boss/BossSceneFixture.h"

using namespace engine;

namespace {

// Twelve fish without a run, with a move (the top row's last two).
const std::vector<std::string> kFishBoard = {"FishRed FishRed FishGreen FishRed", "FishGreen FishBlue FishRed FishBlue",
                                             "FishBlue FishGreen FishBlue FishGreen"};

// The last number in `boss` is the hit points: "Boss_8,1,300" starts at 300, as the merman's test
// reads back.
BossSceneTest::Properties bossGoal(const std::string& boss, const std::string& targets = "FishRed,FishGreen,FishBlue") {
    return {{"Limit", "20"}, {"Element", "FishRed,FishGreen,FishBlue"}, {"Score", "100,200,300"},
            {"Boss", boss}, {"Target", targets}};
}

class BossTurnSceneTest : public BossSceneTest {
protected:
    // Passes the target panel and the first settle, so that a test calls bossTurn on a board at
    // rest and its frame counts start from there.
    GameScene* openBoss(const std::string& boss, const std::string& targets = "FishRed,FishGreen,FishBlue") {
        GameScene* level = open(levelText(bossGoal(boss, targets), kFishBoard));
        if (!level) return nullptr;
        frames(kPanelFrames);
        EXPECT_TRUE(waitUntilSettled());
        return level;
    }
    // The next boss turn brings the skill.
    static bool skillNow(GameScene* level) {
        // One short of the period, so the coming bossTurn completes it and returns true for a boss
        // that has a skill. Two short, as some tests set it, gives a turn that only raises the
        // counter.
        level->bossInfo.skillCounter = level->bossInfo.skillPeriod - 1;
        return level->bossTurn();
    }
    int countOnBoard(const std::string& token) const {
        int n = 0;
        // boardText is the whole board in one string, so this loop runs once; the line breaks
        // become blanks further down so that pieces at row ends match too.
        for (const std::string& row : {boardText()}) {
            size_t at = 0;
            const std::string padded = " " + row + " ";
            std::string spaced = padded;
            std::replace(spaced.begin(), spaced.end(), '\n', ' ');
            while ((at = spaced.find(" " + token + " ", at)) != std::string::npos) {
                ++n;
                // Moves on by one character only, because neighbours share a blank: in " R:5 R:5 "
                // the first match is at 0 and the second at 4, on the blank that closes the first.
                ++at;
            }
        }
        return n;
    }
};

TEST_F(BossTurnSceneTest, TheShrimpNeverActsAndAngerAloneChangesNothing) {
    GameScene* shrimp = openBoss("Boss_1,1,300");
    ASSERT_TRUE(shrimp);
    EXPECT_FALSE(skillNow(shrimp));
    // The counter stays where skillNow put it, so the shrimp's turn does not even count.
    EXPECT_EQ(shrimp->bossInfo.skillCounter, shrimp->bossInfo.skillPeriod - 1);

    GameScene* crab = openBoss("Boss_2,1,300");
    ASSERT_TRUE(crab);
    // This turn brings the counter to one short of the period: the crab shows its anger, but no
    // skill plays and the board stays settled.
    crab->bossInfo.skillCounter = crab->bossInfo.skillPeriod - 2;
    EXPECT_FALSE(crab->bossTurn());
    EXPECT_EQ(crab->bossNode->getTag(), GameScene::BossAnger);
    EXPECT_TRUE(settled());
}

TEST_F(BossTurnSceneTest, EachMoveEndsWithTheBossTurn) {
    GameScene* level = openBoss("Boss_2,1,30000");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->playEnd, PlayEnd::None);
    // The swap below must bring the boss turn by itself, seen as the counter going up by exactly
    // one. One fish can cost a boss 100 hit points, as in the stone's test, so 30000 keep it far
    // from beaten.
    level->bossInfo.skillCounter = level->bossInfo.skillPeriod - 2;
    const MoveHint hint = MoveSearch::find(level->boardState(), level->swapBarriers, false);
    ASSERT_TRUE(hint.found());
    // swapBlock is called directly, without a touch, so the selection that a touch would leave is
    // set by hand.
    level->selectedCell = hint.from;
    level->swapBlock(hint.from, hint.to);
    // The refill may leave a board without a move, where the play reaches an end before it
    // settles, so either outcome is accepted here.
    ASSERT_TRUE(untilHandedOver());
    EXPECT_EQ(level->bossInfo.skillCounter, level->bossInfo.skillPeriod - 1);
    EXPECT_EQ(level->movesUsed, 1);
}

TEST_F(BossTurnSceneTest, TheCrabsShotsLandOnArrivalOnThePieceThenInTheCell) {
    GameScene* level = openBoss("Boss_2,1,300");
    ASSERT_TRUE(level);
    // Twelve shots for the twelve fish of the board, so cell 4 is certain to be among the targets.
    level->bossInfo.skillCount = 12;
    ASSERT_TRUE(skillNow(level));
    EXPECT_EQ(level->bossInfo.skillCounter, 0);
    EXPECT_EQ(level->bossNode->getTag(), GameScene::BossSkill);
    // Before the projectile reaches it, cell 4 comes to hold a piece that has no sad status.
    level->blocks[4].mainElement->setElement(Hedgehog, 0);
    frames(10);
    EXPECT_EQ(countOnBoard("R:5") + countOnBoard("G:5") + countOnBoard("B:5"), 0) << "18 frames before the shot";
    EXPECT_FALSE(settled()) << "the fall waits for the projectiles";
    ASSERT_TRUE(waitUntilSettled());
    // Twelve shots less the one for cell 4, which finds a hedgehog and gives it no sad status: 12
    // - 1 = 11.
    EXPECT_EQ(countOnBoard("R:5") + countOnBoard("G:5") + countOnBoard("B:5"), 11);
    EXPECT_EQ(countOnBoard("Hedgehog"), 1);
    EXPECT_EQ(effectCount("bossskillend"), 1);
}

TEST_F(BossTurnSceneTest, TheSharkBossTurnsFishIntoSharks) {
    GameScene* level = openBoss("Boss_5,1,300");
    ASSERT_TRUE(level);
    level->bossInfo.skillCount = 2;
    ASSERT_TRUE(skillNow(level));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(countOnBoard("Shark"), 2);
}

TEST_F(BossTurnSceneTest, NoFishToTakePlaysOnlyTheSkill) {
    // None of the three fish kinds is on this board. The turn still reports a skill and plays its
    // sound, and the pieces stay as they were.
    GameScene* level = open(levelText(bossGoal("Boss_2,1,300"), {"Shark Venom Shark"}));
    ASSERT_TRUE(level);
    withoutStart();
    ASSERT_TRUE(skillNow(level));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(boardText(), "Shark Venom Shark");
    EXPECT_EQ(effectCount("bossskill"), 1);
}

TEST_F(BossTurnSceneTest, TheMermanEatsThreeFishAndHealsForThem) {
    GameScene* level = openBoss("Boss_8,1,300");
    ASSERT_TRUE(level);
    level->bossInfo.skillCount = 3;
    // The move that would win: the damage has reached the hit points.
    level->bossInfo.damage = 300;
    ASSERT_TRUE(skillNow(level));
    // Stops on the first frame that shows the heal, so the label, the bar and the holes are read
    // before the refill closes them. The 300 frames only bound the wait.
    for (int n = 0; n < 300 && level->bossInfo.hitPoints == 300; ++n) frames(1);
    // Three fish add 150, which is 50 for each: 300 + 150 = 450. With 300 damage taken, 150 are
    // left, and the label and the bar show 150 of 450.
    EXPECT_EQ(level->bossInfo.hitPoints, 450);
    EXPECT_EQ(level->bossHpLabel->getString(), "150/450");
    EXPECT_NEAR(level->bossHpBar->getPercentage(), 150 * 100.0f / 450, 1e-3);
    // The heal comes before the end check: the level goes on.
    EndPlay play{TargetBoss, 0, level->bossInfo, level->currentScore, level->starScores, &level->targets};
    EXPECT_NE(EndCheck::decide(play).exit, EndExit::Win);
    const std::string eaten = boardText();
    EXPECT_EQ(std::count(eaten.begin(), eaten.end(), '_'), 3) << "the eaten fish have left";
    ASSERT_TRUE(untilHandedOver());
    const std::string refilled = boardText();
    EXPECT_EQ(std::count(refilled.begin(), refilled.end(), '_'), 0);
}

TEST_F(BossTurnSceneTest, TheStoneHalvesTheDamageUntilItsNextTurn) {
    GameScene* level = openBoss("Boss_7,1,300");
    ASSERT_TRUE(level);
    ASSERT_TRUE(skillNow(level));
    EXPECT_TRUE(level->roleDizzy);
    level->realizeTarget(level->blocks[0].mainElement, 15, false);
    level->blocks[0].mainElement = nullptr;
    // The same hit counts 100 at full strength, so 50 here is the half.
    EXPECT_EQ(level->bossInfo.damage, 50);
    // A turn without a skill returns false, yet it is the one that ends the stun.
    EXPECT_FALSE(level->bossTurn());
    EXPECT_FALSE(level->roleDizzy);
    level->realizeTarget(level->blocks[1].mainElement, 15, false);
    level->blocks[1].mainElement = nullptr;
    // The second hit counts in full: 50 + 100 = 150. Damage already halved is not made up for.
    EXPECT_EQ(level->bossInfo.damage, 150);
}

TEST_F(BossTurnSceneTest, TheTurtleForbidsFromTheFirstMoveAndLeavesOneKind) {
    // Turtle of boss level 3: two kinds per skill.
    GameScene* level = openBoss("Boss_3,3,300");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->bossInfo.skillCount, 2);
    // Two of the three target kinds are forbidden, so one kind can still hurt the boss.
    ASSERT_EQ(level->bossForbidTargets.size(), 2u) << "forbidden before the first move";
    frames(60);
    for (auto& [kind, target] : level->targets) {
        const bool forbidden = std::count(level->bossForbidTargets.begin(), level->bossForbidTargets.end(), kind) > 0;
        int marks = 0;
        for (Node* child : target.iconNode->getChildren()) marks += child->isVisible() ? 1 : 0;
        EXPECT_EQ(marks, forbidden ? 1 : 0) << kind;
    }
    // A new skill replaces the marks rather than adding to them.
    ASSERT_TRUE(skillNow(level));
    frames(80);
    int marks = 0;
    // Children are counted here whether visible or not, so a mark of the first skill that was
    // merely hidden would bring the sum above 2.
    for (auto& [kind, target] : level->targets) marks += static_cast<int>(target.iconNode->getChildrenCount());
    EXPECT_EQ(marks, 2);

    // With a single target kind, forbidding it would leave nothing to hurt the boss with, so the
    // list stays empty.
    GameScene* single = openBoss("Boss_3,3,300", "FishRed");
    ASSERT_TRUE(single);
    EXPECT_TRUE(single->bossForbidTargets.empty());
}

}  // namespace
