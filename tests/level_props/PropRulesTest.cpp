/*
 * Checks the prop rules without a scene: boards written as short text tokens are parsed and handed
 * to the rules, and the answers are compared with tables. The first two tests take one cell at a
 * time, the net needs a whole board, and the magic is judged by counting many draws.
 */
#include <gtest/gtest.h>

#include <map>

#include "level/BoardState.h"
#include "level/PropRules.h"

namespace {

// One token makes a board of one cell. A token that does not parse fails the test with the
// parser's message and yields a default cell, so the remaining rows of a table still run.
BoardCell cell(const std::string& token) {
    std::string error;
    const auto parsed = BoardText::parse(token, &error);
    EXPECT_TRUE(parsed) << error;
    return parsed ? parsed->cells.at(0) : BoardCell{};
}

}  // namespace

TEST(PropRulesTest, WhereEachPropMayLand) {
    struct Case {
        const char* token;
        bool anchor, net, magic;
    };
    // The rules narrow from left to right in this table: a cell the magic takes is also taken by
    // the net, and a cell the net takes is also taken by the anchor. R:1 stops at the net, R:3 at
    // the anchor.
    const Case cases[] = {
        {"R", true, true, true},
        {"R:3", true, false, false},
        {"R:1", true, true, false},
        {"R:4", true, true, false},
        {"R:5", true, true, true},
        {"R:8", true, true, false},   // paralysed: the player may not pick it
        {"R+SnowBlock", true, true, false},
        {"R+Door", false, false, false},
        {"R+Door:1", true, true, true},
        {"_", false, false, false},
        {"_+IceBlock:1", true, false, false},
        {"_+SeaGrass", true, false, false},
        {"_+ElectricEelHouse", true, false, false},
        {"_+SnailWay", false, false, false},
        {"Snail", false, false, false},
        {"SeaGrassStack", false, false, false},
        {"Butterfly", false, false, false},
        {"Octopus:1", false, false, false},
        {"Octopus", true, false, false},
        {"Dolphin:2", true, false, false},
        {"Dolphin:2~", false, false, false},
        {"Shark", true, false, false},
    };
    for (const Case& c : cases) {
        const BoardCell one = cell(c.token);
        EXPECT_EQ(PropRules::anchorEligible(one), c.anchor) << c.token;
        EXPECT_EQ(PropRules::netEligible(one), c.net) << c.token;
        EXPECT_EQ(PropRules::magicEligible(one, false), c.magic) << c.token;
    }
}

TEST(PropRulesTest, TheAnchorByKind) {
    struct Case {
        const char* token;
        AnchorPlan plan;
    };
    // Whole plans are compared. A member not named in a row has to keep its default, so {} expects
    // a plan with nothing set.
    const Case cases[] = {
        {"_+IceBlock:2", {}},
        {"R:3", {.action = AnchorAction::Sweep}},
        {"R:7", {.action = AnchorAction::FireFish}},
        {"Hedgehog", {.action = AnchorAction::Stage, .status = 2}},
        {"IceBlock:5", {.action = AnchorAction::Collect, .sound = "breakice_1"}},
        {"BlackPearl", {.action = AnchorAction::Collect, .pearl = true}},
        {"HermitCrab", {.action = AnchorAction::Stage, .status = 3}},
        {"TortoiseEgg", {.action = AnchorAction::Stage, .status = 2, .sound = "breakegg_2"}},
        {"Shark", {.action = AnchorAction::Stage, .status = 1, .animated = false, .thenHit = true, .disturbed = true}},
        {"Shell:1", {.action = AnchorAction::Stage, .status = 3, .thenHit = true}},
        {"JellyfishColor", {.action = AnchorAction::Stage, .status = 3, .thenHit = true}},
        {"JellyfishPink", {.action = AnchorAction::Stage, .status = 1, .thenHit = true}},
        {"Venom", {.action = AnchorAction::Hit}},
    };
    for (const Case& c : cases) EXPECT_EQ(PropRules::anchorPlan(cell(c.token)), c.plan) << c.token;
    // Collecting lowers the count by one but stops at zero.
    EXPECT_EQ(PropRules::pearlsAfterCollect(2), 1);
    EXPECT_EQ(PropRules::pearlsAfterCollect(0), 0);
}

TEST(PropRulesTest, TheNetTakesTheKindButNotItsStarfish) {
    std::string error;
    // The top row holds cells 6 to 8, the middle row 3 to 5 and the bottom row 0 to 2. The red
    // fish are in 1, 3, 4, 6 and 8, and cell 8 is left out because R:3 is the starfish.
    const auto board = BoardText::parse("R:1 G R:3\nR:4 R B\nG R:7 _", &error);
    ASSERT_TRUE(board) << error;
    // Index order from the bottom row: the tapped cell first.
    EXPECT_EQ(PropRules::netCells(*board, 4), (std::vector<int>{4, 1, 3, 6}));
}

TEST(PropRulesTest, TheMagicMakesEachSpecialAboutAQuarterOfTheTime) {
    std::map<int32_t, int> made;
    // The fixed seed makes every run draw the same 400 values. An even split gives 100 for each of
    // the four, and the bounds below allow 71 to 129.
    RandomEngine random(11);
    for (int i = 0; i < 400; ++i) ++made[PropRules::magicStatus(random)];
    // The size has to be read before the loop below, because made[status] would add a missing
    // status and hide that it was never drawn.
    EXPECT_EQ(made.size(), 4u);
    for (const int32_t status : {LineH, LineV, Starfish, Bomb}) {
        EXPECT_GT(made[status], 70) << status;
        EXPECT_LT(made[status], 130) << status;
    }
}
