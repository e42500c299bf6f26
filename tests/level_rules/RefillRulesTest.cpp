// Refill draws and training marks: the pick by weight, the guard against an empty table, and
// when a new fish of a training game carries a light, move or time mark.
#include <gtest/gtest.h>

#include "level/rules/FallRules.h"
#include "level/rules/RefillRules.h"
#include "tests/level_rules/RulesFixture.h"

namespace {

// The expected share comes from the weights: 3.0 out of a total of 4.0 gives index 2 three
// quarters of the draws, about 3000 of 4000, and the tolerance of 0.03 allows 120 draws either
// way.
TEST(RefillRulesTest, ThePickFollowsTheWeightsAndSkipsEmptyEntries) {
    RandomEngine random(5);
    int counts[3] = {};
    for (int draw = 0; draw < 4000; ++draw) ++counts[*RefillRules::drawIndex({1.0, 0.0, 3.0}, random)];
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
    // Zero and negative weights both leave an entry out of the draw, so a table with nothing above
    // zero gives an empty optional, as an empty table does.
    EXPECT_FALSE(RefillRules::drawIndex({0.0, -2.0}, random));
    EXPECT_FALSE(RefillRules::drawIndex({}, random));
}

TEST(RefillRulesTest, OneSeedGivesOneRefill) {
    const RefillTable table{{FishRed, FishGreen, FishBlue, SadFish}, {30, 30, 30, 10}, {FishRed, FishGreen, FishBlue}};
    // Each table draw needs its own engine with the same seed, since both advance with every
    // piece.
    RandomEngine a(77), b(77);
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(RefillRules::drawPiece(table, a), RefillRules::drawPiece(table, b));
}

// The limits hold what is used up, not what is left: movesLeft(9) stores 11 of 20 moves, and
// secondsLeft(12.5f) below stores 47.5 of 60 seconds.
TrainingLimits movesLeft(int left) { return {true, LimitMove, 20, 20 - left, 0}; }
TrainingLimits secondsLeft(float left) { return {true, LimitTime, 60, 0, 60 - left}; }

// The marks a training fall of eight new fish hands out, over many seeds.
std::vector<int> marksOver(const TrainingLimits& limits, TrainingElementExtra mark, int seeds) {
    std::vector<int> perFall;
    FallContext context;
    // A single refill kind keeps the fish the same in every fall, so the falls differ only in
    // their marks.
    context.refill = {{FishRed}, {1.0}, {FishRed}};
    context.training = limits;
    // Seeds start at 1 because the engine turns seed 0 into state 1, which would count the same
    // fall twice.
    for (int seed = 1; seed <= seeds; ++seed) {
        RandomEngine random(seed);
        const FallResult result = FallRules::fall(boardOf("_ _ _ _ _ _ _ _"), context, {}, random);
        int count = 0;
        // Reading mainPiece without a check relies on the fall filling all eight empty cells.
        for (const BoardCell& cell : result.board.cells) count += cell.mainPiece->trainingExtra == mark ? 1 : 0;
        perFall.push_back(count);
    }
    return perFall;
}

int total(const std::vector<int>& counts) {
    int sum = 0;
    for (const int count : counts) sum += count;
    return sum;
}

TEST(RefillRulesTest, MoveAndTimeMarksComeOnlyNearTheEndAndOnePerFall) {
    // These pin the far side of both limits: nothing at 9 moves or 12.5 seconds left, while 8
    // moves and 12 seconds below already give marks.
    EXPECT_EQ(total(marksOver(movesLeft(9), ExtraStep, 100)), 0);
    EXPECT_EQ(total(marksOver(secondsLeft(12.5f), ExtraTime, 100)), 0);
    for (const auto& [limits, mark] : {std::pair{movesLeft(8), ExtraStep}, std::pair{secondsLeft(12), ExtraTime}}) {
        const std::vector<int> perFall = marksOver(limits, mark, 100);
        EXPECT_GT(total(perFall), 10);
        for (const int count : perFall) EXPECT_LE(count, 1);
    }
    EXPECT_GT(total(marksOver(movesLeft(8), ExtraLight, 100)), 10);
    EXPECT_EQ(total(marksOver({false, LimitMove, 20, 19, 0}, ExtraLight, 50)), 0) << "not a training game";
}

TEST(RefillRulesTest, AtMostThreeMarksAGameAndNoneWhileOneIsOnTheBoard) {
    RandomEngine random(9);
    const BoardState empty = boardOf("_");
    RefillState state;
    int given = 0;
    for (int fall = 0; fall < 2000; ++fall) {
        // Clearing this flag stands for the start of a new fall. The count in the same state is
        // kept, which is what lets the cap of three hold over 2000 falls.
        state.extraDecidedThisFall = false;
        if (RefillRules::trainingMark(empty, movesLeft(3), state, random) == ExtraStep) ++given;
    }
    EXPECT_EQ(given, 3);
    EXPECT_EQ(state.trainingExtrasGiven, 3);

    RefillState fresh;
    // The only fish already carries a mark, so no step mark may be given and the count must stay
    // at zero.
    const BoardState marked = boardOf("R^2");
    for (int draw = 0; draw < 200; ++draw) {
        fresh.extraDecidedThisFall = false;
        EXPECT_NE(RefillRules::trainingMark(marked, movesLeft(3), fresh, random), ExtraStep);
    }
    EXPECT_EQ(fresh.trainingExtrasGiven, 0);
}

}  // namespace
