// Multiples and frost on every after-fall pass.
#include <gtest/gtest.h>

#include "level/rules/AfterFallRules.h"
#include "tests/level_rules/RulesFixture.h"

namespace {

// A board of one cell and the change expected for its fish, so at most one change can come back.
struct FishCase {
    const char* name;
    const char* board;
    std::set<int32_t> raised;   // piece ids (numbered 1, 2, … in cell order, overlays after their piece)
    bool changes;
    bool freeze;
    bool heal;
    // The fish's multiple after the pass; it is compared only where a change is expected.
    int32_t multiple;
};

class MultiplesAndFrost : public testing::TestWithParam<FishCase> {};

TEST_P(MultiplesAndFrost, ChangeTheFish) {
    const FishCase& c = GetParam();
    const std::vector<FishChange> changes = AfterFallRules::multiplesAndFrost(boardOf(c.board), c.raised);
    ASSERT_EQ(changes.size(), c.changes ? 1u : 0u);
    if (!c.changes) return;
    EXPECT_EQ(changes[0].cell, 0);
    EXPECT_EQ(changes[0].freeze, c.freeze);
    EXPECT_EQ(changes[0].heal, c.heal);
    EXPECT_EQ(changes[0].multiple, c.multiple);
}

// A closed door shields the fish from everything. Otherwise snow wins over coral, and coral over
// the loss of a multiple. A bare fish keeps its multiple only if its piece id is in raised: R*1 is
// piece 1, so {1} leaves it alone, while an empty set drops it from 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Fish, MultiplesAndFrost,
    testing::Values(FishCase{"CoralHealsSadFish", "R:5+Coral", {}, true, false, true, 0},
                    FishCase{"CoralGivesPlainFishMultipleOne", "R+Coral", {}, true, false, false, 1},
                    FishCase{"CoralKeepsHigherMultiple", "R*2+Coral", {}, false, false, false, 2},
                    FishCase{"CoralLeavesLineFish", "R:1+Coral", {}, false, false, false, 0},
                    FishCase{"SnowFreezesAndZeroes", "R*1+SnowBlock", {}, true, true, false, 0},
                    FishCase{"SnowOnFrozenFish", "R:7+SnowBlock", {}, false, false, false, 0},
                    FishCase{"SnowBeatsCoral", "R+SnowBlock+Coral", {}, true, true, false, 0},
                    FishCase{"ClosedDoorLeavesFish", "R*1+Door+SnowBlock", {}, false, false, false, 1},
                    FishCase{"OpenDoorDoesNot", "R*1+Door:1", {}, true, false, false, 0},
                    FishCase{"RaisedThisMoveKeepsMultiple", "R*1", {1}, false, false, false, 1},
                    FishCase{"RaisedEarlierLosesIt", "R*1", {}, true, false, false, 0},
                    FishCase{"OtherPiecesAlone", "Shark+SnowBlock", {}, false, false, false, 0}),
    [](const testing::TestParamInfo<FishCase>& info) { return std::string(info.param.name); });

TEST(MultiplesAndFrostBoard, ChangesComeInCellOrderAndSkipMissingCells) {
    // Cell 0 is missing and cell 2 holds no piece, yet both still count in the numbering, so the
    // changes name cells 1, 3 and 4. The fish at cell 1 is there only because raised is empty,
    // which costs it its multiple.
    const std::vector<FishChange> changes =
        AfterFallRules::multiplesAndFrost(boardOf(". R*1 _ G+SnowBlock B:5+Coral"), {});
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].cell, 1);
    EXPECT_EQ(changes[1].cell, 3);
    EXPECT_TRUE(changes[1].freeze);
    EXPECT_EQ(changes[2].cell, 4);
    EXPECT_TRUE(changes[2].heal);
}

}  // namespace
