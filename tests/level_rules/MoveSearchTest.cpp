// The move to hint: special pairs first, else the swap lining up the most cells, the first on a tie.
#include <gtest/gtest.h>

#include "level/rules/MoveSearch.h"
#include "tests/level_rules/RulesFixture.h"

namespace {

struct SearchCase {
    const char* name;
    const char* board;
    std::map<int, std::vector<int>> walls;
    bool exchange;
    int from;              // −1 for no move
    int to;
    std::set<int> cells;
};

class MoveSearchTable : public testing::TestWithParam<SearchCase> {};

TEST_P(MoveSearchTable, FindsTheHint) {
    const SearchCase& c = GetParam();
    const MoveHint hint = MoveSearch::find(boardOf(c.board), c.walls, c.exchange);
    EXPECT_EQ(hint.from, c.from);
    EXPECT_EQ(hint.to, c.to);
    EXPECT_EQ(hint.cells, c.cells);
    EXPECT_EQ(hint.found(), c.from >= 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, MoveSearchTable,
    testing::Values(
        SearchCase{"RunOfThree", "R R G R", {}, false, 2, 3, {0, 1, 3}},
        // The starfish pair at 3-4 comes before the blue line of five the swap of 7 and 2 would make.
        SearchCase{"StarfishStopsTheSearch", R"(
            B B G B B
            Y Y B Y R:3)", {}, false, 3, 4, {3, 4}},
        SearchCase{"StarfishWithFrozenFishIsNoPair", "R:3 G:7", {}, false, -1, -1, {}},
        SearchCase{"TwoSpecialsArePair", "R:1 G:4", {}, false, 0, 1, {0, 1}},
        SearchCase{"LineWithSadFishIsNoPair", "R:1 G:5", {}, false, -1, -1, {}},
        // A 3 + 3 cross at 8 beats the row of three that the swap of 3 and 9 makes first.
        SearchCase{"CrossBeatsEarlierThree", R"(
            W B R P W B
            P Y R W B P
            R R G W Y B
            Y P R B W W)", {}, false, 8, 2, {2, 6, 7, 14, 20}},
        SearchCase{"FirstOfEqualMovesWins", "R R G R B B Y B", {}, false, 2, 3, {0, 1, 3}},
        SearchCase{"HedgehogsOfMixedStages", "Hedgehog Hedgehog:1 R Hedgehog", {}, false, -1, -1, {}},
        SearchCase{"HedgehogsOfOneStage", "Hedgehog Hedgehog R Hedgehog", {}, false, 2, 3, {0, 1, 3}},
        SearchCase{"FrozenFishCutsLine", "R R:7 G R", {}, false, -1, -1, {}},
        SearchCase{"StarfishCutsLine", "R+SeaGrass R:3 G:7 R", {}, false, -1, -1, {}},
        SearchCase{"ClosedDoorCutsLine", "R R+Door G R", {}, false, -1, -1, {}},
        SearchCase{"FrozenFishMovedMakesNoRun", "G G R G:7", {}, false, -1, -1, {}},
        SearchCase{"WallRemovesPair", "R R G R", {{2, {3}}}, false, -1, -1, {}},
        SearchCase{"WallListedOnOtherSide", "R R G R", {{3, {2}}}, false, -1, -1, {}},
        SearchCase{"NoMove", R"(
            R G B
            G B R)", {}, false, -1, -1, {}},
        SearchCase{"ExchangeMovesShark", "R R Shark R", {}, true, 2, 3, {0, 1, 3}},
        SearchCase{"SharkStaysWithoutExchange", "R R Shark R", {}, false, -1, -1, {}},
        SearchCase{"NoCells", ". . .", {}, false, -1, -1, {}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

}  // namespace
