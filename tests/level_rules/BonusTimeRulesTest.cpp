// What bonus time makes of a won level's board and of the limit left.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/rules/BoardState.h"
#include "level/rules/BonusTimeRules.h"

namespace {

// The text must parse, because the optional is dereferenced directly.
BoardState board(const char* text) { return *BoardText::parse(text); }

// A limit by moves leaves the elapsed time at 0, and `seconds` leaves the used moves at 0, so a
// case sets just the value its kind of limit counts.
LimitState moves(int granted, int used) { return {LimitMove, granted, used, 0, 2}; }
LimitState seconds(int granted, float elapsed) { return {LimitTime, granted, 0, elapsed, 2}; }

struct LeftCase {
    const char* name;
    LimitState limit;
    int flights;
};

class BonusLeftTable : public testing::TestWithParam<LeftCase> {};

TEST_P(BonusLeftTable, FlightsFromTheLimitLeft) {
    const LeftCase& c = GetParam();
    EXPECT_EQ(BonusTimeRules::flightsLeft(c.limit), c.flights);
    // `limitLeft` must agree with the flights: a limit counts as left exactly when it yields at
    // least one flight.
    EXPECT_EQ(BonusTimeRules::limitLeft(c.limit), c.flights > 0);
}

// A move left is worth one flight, and an overspent limit (20 - 22) gives 0, not a negative count.
// Time gives one flight per two seconds, rounded up: 3 seconds are 1.5 and become 2, and the
// remaining 0.4 seconds still give 1.
INSTANTIATE_TEST_SUITE_P(Limits, BonusLeftTable,
                         testing::Values(LeftCase{"NoMoves", moves(20, 20), 0},
                                         LeftCase{"OverspentMoves", moves(20, 22), 0},
                                         LeftCase{"FiveMoves", moves(20, 15), 5},
                                         LeftCase{"ThreeSeconds", seconds(60, 57), 2},
                                         LeftCase{"FourSeconds", seconds(60, 56), 2},
                                         LeftCase{"AFractionOfASecond", seconds(60, 59.6f), 1},
                                         LeftCase{"TimeUp", seconds(60, 60), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BonusTimeRulesTest, TheBannerPlaysForALimitLeftOrASpecialOnTheBoard) {
    // Statuses 5, 6 and 7 do not count as specials, so with the moves used up nothing on this
    // board calls for the banner.
    const BoardState plain = board("R G:5 B:6 Y:7 Hedgehog");
    EXPECT_FALSE(BonusTimeRules::bannerPlays(moves(20, 20), plain));
    EXPECT_TRUE(BonusTimeRules::bannerPlays(moves(20, 19), plain));
    // A tenth of a second is enough.
    EXPECT_TRUE(BonusTimeRules::bannerPlays(seconds(60, 59.9f), plain));
    EXPECT_TRUE(BonusTimeRules::bannerPlays(moves(20, 20), board("R:1 G")));
    // Colour fish with status 1 to 4 count. The hedgehog also has status 1 but is no colour fish,
    // so the status has to be read together with the kind.
    EXPECT_EQ(BonusTimeRules::specialCells(board("R:1 G:2 B:3 Y:4 P:5 Hedgehog:1 W")),
              (std::vector<int>{0, 1, 2, 3}));
}

TEST(BonusTimeRulesTest, CandidatesArePlainSadOrColourfulFish) {
    // The same red fish appears with different statuses, so the status alone decides for cells 0
    // to 5; the shark and the empty cell fail for lack of a colour fish.
    const BoardState fish = board("R R:1 R:5 R:6 R:7 R:8 Shark _");
    std::vector<int> candidates;
    for (const BoardCell& cell : fish.cells)
        if (BonusTimeRules::isCandidate(cell)) candidates.push_back(cell.index);
    EXPECT_EQ(candidates, (std::vector<int>{0, 2, 3}));
}

TEST(BonusTimeRulesTest, TheSurplusBeyondTheCandidatesIsPaidAsScore) {
    RandomEngine random(9);
    // Five units meet three candidates: each candidate is used once and 5 - 3 = 2 units are left
    // over.
    const BonusConversion five = BonusTimeRules::convert(5, {3, 8, 12}, random);
    EXPECT_EQ(five.surplus, 2);
    std::vector<int> cells = five.cells;
    // The cells come in random order, so they are sorted before the comparison.
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<int>{3, 8, 12}));

    // With fewer units than candidates nothing is left over, and which two cells are picked
    // depends on the engine, so only their number is checked.
    const BonusConversion two = BonusTimeRules::convert(2, {3, 8, 12}, random);
    EXPECT_EQ(two.surplus, 0);
    EXPECT_EQ(two.cells.size(), 2u);
    // Without candidates the whole amount becomes surplus.
    EXPECT_EQ(BonusTimeRules::convert(4, {}, random), (BonusConversion{4, {}}));

    // 2 units on a 7 × 9 board, doubled and with the role's score bonus.
    EXPECT_FLOAT_EQ(BonusTimeRules::excessScore(7, 9, 2, 1.5f, 1.2f), 9 * 2 * 20 * 1.5f * 1.2f);
    // A unit costs one move or two seconds, matching the two seconds per flight above. Because
    // flights are rounded up, 3 seconds left give 2 flights that are charged as 4 seconds, so the
    // amount spent can exceed what was left.
    EXPECT_FLOAT_EQ(BonusTimeRules::limitSpent(LimitMove, 2), 2);
    EXPECT_FLOAT_EQ(BonusTimeRules::limitSpent(LimitTime, 2), 4);
}

TEST(BonusTimeRulesTest, AFlightMakesALineOrABomb) {
    RandomEngine random(4);
    std::vector<int32_t> seen;
    // The fixed seed makes the 60 draws repeatable, and that many leave ample room for the three
    // statuses to turn up.
    for (int n = 0; n < 60; ++n) seen.push_back(BonusTimeRules::flightStatus(random));
    for (int32_t status : {LineH, LineV, Bomb}) EXPECT_NE(std::find(seen.begin(), seen.end(), status), seen.end());
    // A flight must not produce a starfish, though it is a status of the same kind as the others.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Starfish), 0);
}

}  // namespace
