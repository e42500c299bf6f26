// The boss's counter, the fish its skills take, the shots of the shooting kinds and the turtle's
// forbidden kinds.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/rules/BoardState.h"
#include "level/rules/BossRules.h"

namespace {

// The skill counter is left at its default, which is where the sequences below start.
BossInfo boss(int kind, int period, int count = 1) {
    BossInfo info;
    info.bossKind = kind;
    info.bossLevel = 1;
    info.skillPeriod = period;
    info.skillCount = count;
    return info;
}

// The steps of `moves` boss turns, one per move.
std::vector<BossTurnStep> steps(BossInfo info, int moves) {
    std::vector<BossTurnStep> seen;
    for (int move = 0; move < moves; ++move) {
        // The last argument tells whether the role is stunned. The new counter comes back in the
        // result, so it has to be copied into `info` before the next turn; otherwise the count
        // would not advance.
        const BossTurn turn = BossRules::turn(TargetBoss, info, false);
        info.skillCounter = turn.skillCounter;
        seen.push_back(turn.step);
    }
    return seen;
}

BoardState board(const char* text) { return *BoardText::parse(text); }

TEST(BossRulesTest, AngryOneMoveBeforeEachSkill) {
    using enum BossTurnStep;
    // With period 3 the skill falls on the third move and the count starts again. Period 1 leaves
    // no move free for the anger step, so the skill comes each turn.
    EXPECT_EQ(steps(boss(BossRules::kCrab, 3), 9),
              (std::vector<BossTurnStep>{None, Anger, Skill, None, Anger, Skill, None, Anger, Skill}));
    EXPECT_EQ(steps(boss(BossRules::kCrab, 1), 3), (std::vector<BossTurnStep>{Skill, Skill, Skill}));
    EXPECT_EQ(steps(boss(BossRules::kCrab, 2), 4), (std::vector<BossTurnStep>{Anger, Skill, Anger, Skill}));
    // The shrimp takes no step even with the shortest period.
    EXPECT_EQ(steps(boss(BossRules::kShrimp, 1), 3), (std::vector<BossTurnStep>{None, None, None}));
    // The counter only runs on levels whose target is the boss.
    EXPECT_EQ(BossRules::turn(TargetCollect, boss(BossRules::kCrab, 1), false).step, None);
}

TEST(BossRulesTest, OnlyTheStoneTurnEndsTheStun) {
    BossInfo stone = boss(BossRules::kStone, 4);
    // With a period of 4 the first turn is not a skill turn yet, so the recovery does not wait for
    // the skill. It takes both the stone kind and a stunned role; the two checks below remove one
    // condition each.
    EXPECT_TRUE(BossRules::turn(TargetBoss, stone, true).roleRecovers);
    EXPECT_FALSE(BossRules::turn(TargetBoss, stone, false).roleRecovers);
    EXPECT_FALSE(BossRules::turn(TargetBoss, boss(BossRules::kCrab, 4), true).roleRecovers);
}

TEST(BossRulesTest, SkillsTakeOnlyPlainColourFishOutsideChargedEels) {
    const BoardState spoiled = board(R"(
        R:1 G:2 B:3 Y:4 P:5
        W:6 R:7 G:8 Hedgehog .
        B   Y   _   Shark   P
    )");
    RandomEngine random(7);
    // The bottom row is cells 0 to 4, and the upper two rows hold only fish with a status, a
    // hedgehog and a gap. Plain fish stand on 0, 1 and 4, and 4 is excluded, so a request for five
    // yields two cells.
    std::vector<int> cells = BossRules::skillCells(spoiled, {4}, 5, random);
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<int>{0, 1})) << "the purple fish in cell 4 holds a charged eel's place";

    RandomEngine again(7);
    // Without the exclusion three fish qualify, and the requested count limits the result to one.
    EXPECT_EQ(BossRules::skillCells(spoiled, {}, 1, again).size(), 1u);
    EXPECT_TRUE(BossRules::skillCells(board("R:1 Shark"), {}, 3, random).empty());
}

TEST(BossRulesTest, SkillCellsAreTheShuffledFishInCellOrder) {
    const BoardState fish = board("R G B Y P");
    RandomEngine random(11);
    std::vector<int> expected = {0, 1, 2, 3, 4};
    RandomEngine mirror(11);
    // An engine with the same seed shuffles the same list, so the expectation holds only if
    // `skillCells` gathers its candidates in cell order and draws nothing else before shuffling. A
    // change to either alters which fish are hit for a given seed.
    mirror.shuffle(expected);
    // The first three of the shuffled cells are the ones taken.
    expected.resize(3);
    EXPECT_EQ(BossRules::skillCells(fish, {}, 3, random), expected);
}

struct ShotCase {
    int kind;
    int level;
    // Where the projectile starts relative to the boss may depend on the level, as the cases for
    // kinds 3, 9 and 11 show.
    engine::Vec2 offset;
    int delay;
    const char* on;      // the piece in the cell when the projectile lands
    const char* after;   // what it is then; "" = left as it is
};

class BossShotTable : public testing::TestWithParam<ShotCase> {};

TEST_P(BossShotTable, LandsOnThePieceInTheCell) {
    const ShotCase& c = GetParam();
    const std::optional<BossShot> shot = BossRules::shot(c.kind, c.level);
    // Stops the test here for a kind without a shot, because the lines below dereference it.
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->offset, c.offset);
    EXPECT_EQ(shot->delayFrames, c.delay);
    // An empty result means that the shot leaves the piece alone, which the table writes as "".
    const std::optional<PieceRecord> landed = BossRules::landing(*shot, BoardText::parsePiece(c.on));
    EXPECT_EQ(landed ? BoardText::formatPiece(*landed) : "", c.after);
}

using engine::Vec2;
// What a shot may hit differs by kind: kinds 1 and 3 spare a hedgehog and a shark, while kind 9
// turns a hedgehog into venom. The landed piece is built anew, so `G*2` becomes `G:7` without its
// `*2`, and the `B:4` hit by kind 4 loses its status as it turns into a shark.
INSTANTIATE_TEST_SUITE_P(
    EightKinds, BossShotTable,
    testing::Values(ShotCase{1, 1, Vec2(-12, -15), 18, "R", "R:5"},
                    ShotCase{1, 2, Vec2(-12, -15), 18, "Hedgehog:1", ""},
                    ShotCase{3, 2, Vec2(-88, 38), 48, "G*2", "G:7"},
                    ShotCase{3, 3, Vec2(-100, 45), 48, "Shark", ""},
                    ShotCase{4, 1, Vec2(-60, 2), 54, "B:4", "Shark"},
                    ShotCase{5, 1, Vec2(0, -16), 1, "Y", "Y:8"},
                    ShotCase{8, 1, Vec2(-36, 40), 72, "P", "HermitCrab"},
                    ShotCase{9, 1, Vec2(-23, 19), 72, "W", "Venom"},
                    ShotCase{9, 2, Vec2(-49, 26), 72, "W", "Venom"},
                    ShotCase{9, 3, Vec2(-54, 25), 72, "W", "Venom"},
                    ShotCase{9, 5, Vec2(-50, 15), 72, "Hedgehog", "Venom"},
                    ShotCase{10, 1, Vec2(-25, 13), 60, "R", "Reef"},
                    ShotCase{11, 1, Vec2(8, -42), 72, "R", "Jellyfish"},
                    ShotCase{11, 2, Vec2(8, -54), 72, "R", "Jellyfish"}));

TEST(BossRulesTest, KindsWithoutAShotAndAnEmptyCell) {
    for (int kind : {BossRules::kShrimp, BossRules::kTurtle, BossRules::kStone, BossRules::kMerman})
        EXPECT_FALSE(BossRules::shot(kind, 1)) << kind;
    // The shark does have a shot, so this covers the other reason for an empty result: nothing is
    // created in a cell without a piece.
    EXPECT_FALSE(BossRules::landing(*BossRules::shot(BossRules::kShark, 1), std::nullopt));
}

TEST(BossRulesTest, TheTurtleLeavesOneKindAllowed) {
    RandomEngine random(3);
    // One kind must stay allowed, so a single available kind, or none, leaves nothing to forbid.
    EXPECT_TRUE(BossRules::forbidKinds({FishRed}, 2, random).empty());
    EXPECT_TRUE(BossRules::forbidKinds({}, 2, random).empty());
    const std::vector<ElementType> three = {FishRed, FishBlue, Shark};
    std::vector<ElementType> forbidden = BossRules::forbidKinds(three, 2, random);
    EXPECT_EQ(forbidden.size(), 2u);
    // Five are asked for but 3 - 1 = 2 are given, which keeps the last kind playable.
    EXPECT_EQ(BossRules::forbidKinds(three, 5, random).size(), 2u);
    EXPECT_EQ(BossRules::forbidKinds(three, 1, random).size(), 1u);
    // Which kinds are picked depends on the engine, so the check is only that they come from the
    // offered list.
    for (ElementType kind : forbidden) EXPECT_NE(std::find(three.begin(), three.end(), kind), three.end());
}

}  // namespace
