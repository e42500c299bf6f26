// What the player may pick and swap, and which cell a point falls in.
#include <gtest/gtest.h>

#include "level/rules/BoardState.h"
#include "level/rules/CellRules.h"

namespace {

BoardState board(const std::string& text) {
    std::string error;
    auto parsed = BoardText::parse(text, &error);
    EXPECT_TRUE(parsed) << error;
    return parsed.value_or(BoardState{});
}

TEST(CellRulesTest, WhichPiecesThePlayerMayPick) {
    // One row per case: the piece, then whether it may be picked without and with Exchange armed.
    struct Case {
        const char* cell;
        bool plain, exchange;
    };
    const Case cases[] = {
        {"R", true, true}, {"G", true, true}, {"B", true, true}, {"Y", true, true}, {"P", true, true},
        {"W", true, true}, {"R:1", true, true}, {"B:3", true, true}, {"Y:5", true, true},
        {"Hedgehog", true, true}, {"Numismatics", true, true}, {"Butterfly", true, true},
        {"BlackPearl", true, true},
        {"Shark", false, true}, {"HermitCrab", false, true}, {"Shell", false, true}, {"CoralSeed", false, true},
        {"TortoiseEgg", false, true}, {"Venom", false, true}, {"Jellyfish", false, true},
        {"JellyfishPink", false, true}, {"JellyfishColor", false, true},
        {"Octopus", false, false}, {"Snail", false, false}, {"ElectricEel", false, false}, {"Reef", false, false},
        {"IceBlock:4", false, false}, {"_", false, false},
        {"R:8", false, false},                 // a paralysed fish
        {"R+SnowBlock", false, false}, {"R+SeaGrass", false, false},
        {"R+Door", false, false}, {"R+Door:1", true, true},
        {"Shark+Door", false, false}, {"R+IceBlock:1", true, true}, {"R+Line:1", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const BoardState one = board(c.cell);
        ASSERT_EQ(one.cells.size(), 1u);
        EXPECT_EQ(CellRules::isEnabled(one.cells[0], false), c.plain);
        EXPECT_EQ(CellRules::isEnabled(one.cells[0], true), c.exchange);
    }
    EXPECT_FALSE(CellRules::isEnabled(board(". R").cells[0], true));
}

TEST(CellRulesTest, ClosedDoorsAmongTheOverlays) {
    EXPECT_TRUE(CellRules::hasClosedDoor(board("R+IceBlock:1+Door").cells[0]));
    EXPECT_FALSE(CellRules::hasClosedDoor(board("R+Door:1").cells[0]));
    EXPECT_FALSE(CellRules::hasClosedDoor(board("Door").cells[0]));   // a main piece is no overlay
}

TEST(CellRulesTest, PointsFallInTheCellWhoseUpperOrRightEdgeTheyTouch) {
    struct Case {
        float x, y;
        int cell;
    };
    // A 9 × 9 board of 84-point cells.
    const Case cases[] = {
        {84, 84, 0}, {84.5f, 0, 1}, {0, 0, 0}, {84.01f, 84.01f, 10}, {756, 0, 8}, {42, 755, 72},
        {760, 0, 9},        // beyond the right edge: the next row's first cell
        {756, 756, 80}, {760, 756, -1}, {42, 800, -1},   // beyond the last cell
        {-5, -5, 0},        // raised to the first row and column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(CellRules::blockIndex(c.x, c.y, 84, 9, 81), c.cell);
    }
    EXPECT_EQ(CellRules::blockIndex(1e30f, 1e30f, 84, 9, 81), -1);
}

TEST(CellRulesTest, AWallRefusesTheSwapWhicheverSideListsIt) {
    const std::map<int, std::vector<int>> walls = {{4, {5, 13}}};
    EXPECT_FALSE(CellRules::isCanSwap(walls, 4, 5));
    EXPECT_FALSE(CellRules::isCanSwap(walls, 5, 4));
    EXPECT_FALSE(CellRules::isCanSwap(walls, 13, 4));
    EXPECT_TRUE(CellRules::isCanSwap(walls, 4, 3));
    EXPECT_TRUE(CellRules::isCanSwap(walls, 5, 6));
    EXPECT_TRUE(CellRules::isCanSwap({}, 4, 5));
}

}  // namespace
