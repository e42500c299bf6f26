// The snails' plans, the pearls that leave, the conveyors' moves and the eels' discharge.
#include <gtest/gtest.h>

#include "level/rules/ConveyorRules.h"
#include "level/rules/EelArrivalRules.h"
#include "level/rules/PearlRules.h"
#include "level/rules/SnailRules.h"
#include "tests/level_rules/CreatureBoards.h"

namespace {

// One way along a row of six cells, begin at 0 and end at 5.
struct SnailCase {
    const char* name;
    // One line of text, so a token's position is its cell number: the first token is cell 0, the
    // sixth is cell 5.
    const char* row;
    // A plan reads as the snail's cell, whether it is a fast one, the index of its way in `ways`,
    // the cells it travels in order, and whether it reaches the end. A snail that cannot move gets
    // no plan.
    std::vector<SnailPlan> expected;
};

// gtest finds this by argument-dependent lookup, so a failing case is reported by its name and not
// as raw bytes.
void PrintTo(const SnailCase& c, std::ostream* out) { *out << c.name; }

class SnailPlans : public testing::TestWithParam<SnailCase> {};

TEST_P(SnailPlans, Plans) {
    const SnailCase& c = GetParam();
    // The rows share this way, so the cells travelled in the expected plans are also positions
    // along the way.
    const std::vector<std::vector<int>> ways{{0, 1, 2, 3, 4, 5}};
    EXPECT_EQ(SnailRules::plan(textBoard(c.row), ways), c.expected) << c.row;
}

// `SnailWay:1` is a lit tile and `SnailWay` a dark one. In the first case cells 1 and 2 are lit
// and 3 is dark, so the plan is {1, 2} although 4 and 5 are lit. With two snails the one in front
// is settled first: the snail on 1 goes to 2, and the one on 0 may not pass it. If the front snail
// is stuck, the one behind has no free cell and the result is empty. `Snail:1` is the fast snail,
// which crosses dark tiles and the door on cell 2.
INSTANTIATE_TEST_SUITE_P(
    Snails, SnailPlans,
    testing::Values(
        SnailCase{"LitTilesUpToAGap",
                  "Snail+SnailWayEnds+SnailWay R+SnailWay:1 G+SnailWay:1 B+SnailWay Y+SnailWay:1 "
                  "R+SnailWayEnds:1+SnailWay:1",
                  {{0, false, 0, {1, 2}, false}}},
        SnailCase{"StopsInFrontOfAButterfly",
                  "Snail+SnailWayEnds+SnailWay R+SnailWay:1 Butterfly+SnailWay:1 B+SnailWay:1 Y+SnailWay:1 "
                  "R+SnailWayEnds:1+SnailWay:1",
                  {{0, false, 0, {1}, false}}},
        SnailCase{"SecondOfTwoStopsShort",
                  "Snail+SnailWayEnds+SnailWay Snail+SnailWay:1 G+SnailWay:1 B+SnailWay:1 Y+SnailWay "
                  "R+SnailWayEnds:1+SnailWay",
                  {{0, false, 0, {1, 2, 3}, false}, {1, false, 0, {2}, false}}},
        SnailCase{"StuckSnailBlocksTheOneBehind",
                  "Snail+SnailWayEnds+SnailWay Snail+SnailWay:1 G+SnailWay B+SnailWay Y+SnailWay "
                  "R+SnailWayEnds:1+SnailWay",
                  {}},
        SnailCase{"ReachesTheEnd",
                  "Snail+SnailWayEnds+SnailWay R+SnailWay:1 G+SnailWay:1 B+SnailWay:1 Y+SnailWay:1 "
                  "R+SnailWayEnds:1+SnailWay:1",
                  {{0, false, 0, {1, 2, 3, 4, 5}, true}}},
        SnailCase{"NormalSnailStopsAtAClosedDoor",
                  "Snail+SnailWayEnds+SnailWay R+SnailWay:1 G+SnailWay:1+Door B+SnailWay:1 Y+SnailWay:1 "
                  "R+SnailWayEnds:1+SnailWay:1",
                  {{0, false, 0, {1}, false}}},
        SnailCase{"FastSnailIgnoresDarkTilesAndDoors",
                  "Snail:1+SnailWayEnds+SnailWay R+SnailWay G+SnailWay+Door B+SnailWay Y+SnailWay "
                  "R+SnailWayEnds:1+SnailWay",
                  {{0, true, 0, {1, 2, 3, 4, 5}, true}}},
        SnailCase{"SnailBehindAClosedDoorStays",
                  "Snail+SnailWayEnds+SnailWay+Door R+SnailWay:1 G+SnailWay:1 B+SnailWay Y+SnailWay "
                  "R+SnailWayEnds:1+SnailWay",
                  {}}),
    [](const testing::TestParamInfo<SnailCase>& info) { return std::string(info.param.name); });

// The upper text row holds cells 3 to 5. The snail on 0 faces the dark tile on 1 and gets no plan.
// The snail on 3 takes the lit tile on 4 and stops before the dark end tile on 5, so its plan
// names way 1 and leaves the end unreached.
TEST(SnailPlans, SnailOnTheSecondWayUsesIt) {
    const BoardState board = textBoard(R"(
        Snail+SnailWayEnds+SnailWay G+SnailWay:1 _+SnailWayEnds:1+SnailWay
        Snail+SnailWayEnds+SnailWay R+SnailWay   _+SnailWayEnds:1+SnailWay
    )");
    EXPECT_EQ(SnailRules::plan(board, {{0, 1, 2}, {3, 4, 5}}), (std::vector<SnailPlan>{{3, false, 1, {4}, false}}));
}

TEST(PearlsLeaving, CollectedOverACollectorGoneElsewhereKeptOnAnEntrance) {
    const BoardState board = textBoard(R"(
        BlackPearl R          R                      R
        BlackPearl BlackPearl BlackPearl+Channel:0#1 BlackPearl+Channel:1#1
    )");
    // Cell 0 is the one collector, so its pearl counts as collected. Those on 1 and 3 leave
    // uncollected, the one on 2 stays on the entrance `Channel:0`, and the pearl on 4 stays
    // because it is not in the bottom row.
    EXPECT_EQ(PearlRules::leaving(board, {0}),
              (std::vector<PearlLeaving>{{0, true}, {1, false}, {3, false}}));
    // One is taken off, and zero stays zero instead of going negative.
    EXPECT_EQ(PearlRules::afterLeaving(2), 1);
    EXPECT_EQ(PearlRules::afterLeaving(0), 0);
}

TEST(ConveyorMoves, EveryPieceOneCellAlongTheLastWithItsIceAndGrassToTheFirst) {
    const BoardState board = textBoard(R"(
        R+Conveyor:1 _+Conveyor:1 B+Conveyor:1+IceBlock+SeaGrass Y
    )");
    const std::vector<ConveyorMove> moves = ConveyorRules::moves(board, {{0, 1, 2}});
    // The empty belt cell 1 produces no move. The piece on 2 wraps round to 0, which the first
    // flag marks, and takes overlays 1 and 2 along, the ice and the grass. Overlay 0 is the belt
    // itself and is not listed, since it has to stay in its cell.
    EXPECT_EQ(moves, (std::vector<ConveyorMove>{{0, 1, false, true, {}}, {2, 0, true, true, {1, 2}}}));
    // Nothing came from the empty cell 1, so cell 2 ends up empty, while Y on cell 3 lies off the
    // line and keeps its place.
    EXPECT_EQ(BoardText::format(ConveyorRules::applied(board, moves)),
              creatureText("B+Conveyor:1+IceBlock+SeaGrass R+Conveyor:1 _+Conveyor:1 Y"));
    // A line without pieces yields no moves at all, not moves of nothing.
    EXPECT_TRUE(ConveyorRules::moves(textBoard("_+Conveyor:1 _+Conveyor:1"), {{0, 1}}).empty());
}

TEST(EelDischarge, ParalysesTheColourFishAroundEachListedEel) {
    const BoardState board = textBoard(R"(
        R R:8          Hedgehog R
        R ElectricEel:1 B       G
        G Y            Shark    ElectricEel:1
    )");
    // The eels are given as 5 then 3, not in cell order, so the result shows that the order of the
    // list is kept.
    const EelDischarge discharge = EelArrivalRules::discharge(board, {5, 3});
    EXPECT_EQ(discharge.eels, (std::vector<int>{5, 3}));
    // Neighbours are taken from the lower left round to the left. Around eel 5 that is 0, 1, 6, 8,
    // 4, passing over the shark, the hedgehog and the fish already paralysed (`R:8`). Eel 3 adds
    // 7; the blue fish on 6 touches both eels but is listed once.
    EXPECT_EQ(discharge.fish, (std::vector<int>{0, 1, 6, 8, 4, 7}));
    // Cell 1 holds a hedgehog, so a listed cell without an eel is dropped from the result.
    EXPECT_TRUE(EelArrivalRules::discharge(textBoard("R Hedgehog"), {1}).eels.empty());
}

}  // namespace
