// The clear pass's decision for each marked cell, and where the pass's new specials go.
#include <gtest/gtest.h>

#include "level/rules/ClearPassRules.h"
#include "tests/level_rules/RulesFixture.h"

namespace {

TEST(ClearPassRulesTest, EachMarkedCellGetsItsDecision) {
    const BoardState board = boardOf(R"(
        G        R+SeaGrass+SeaGrass B:8 .
        Y:5      R                   R   Shark
        _+IceBlock:1 R               P   W)");
    const std::set<int> marked = {0, 1, 2, 5, 6, 7, 9, 10, 11};
    const std::map<int, int> scores = {{5, 30}};
    const std::map<int, bool> noTarget = {{6, true}};
    struct Case {
        int cell;
        PassDecision decision;
    };
    const Case cases[] = {
        {0, {PassAction::Skip, -1, 0, false, {}}},            // an empty cell
        {7, {PassAction::Hit, -1, 0, false, {}}},             // a shark is hit, not counted
        {9, {PassAction::SeaGrass, 0, 0, false, {}}},         // only the first seagrass goes
        {10, {PassAction::Free, -1, 0, false, {}}},           // a paralysed fish is freed
        {11, {PassAction::Skip, -1, 0, false, {}}},           // no cell
        {5, {PassAction::Count, -1, 30, false, {4}}},         // its own score; 4 unmarked
        {6, {PassAction::Count, -1, 20, true, {}}},           // every neighbour is marked
        {1, {PassAction::Count, -1, 20, false, {}}},
        {2, {PassAction::Count, -1, 20, false, {3}}},
        {4, {PassAction::Count, -1, 20, true, {8}}},          // a sad fish does not count
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClearPassRules::decide(board.cells[c.cell], board.columns, board.rows, marked, scores, noTarget),
                  c.decision)
            << c.cell;
}

TEST(ClearPassRulesTest, ANewSpecialIsDroppedOnlyWhereAnotherKindStands) {
    const BoardState board = boardOf("_ R Shark .");
    EXPECT_EQ(ClearPassRules::placement(board.cells[0]), SpecialPlacement::Place);
    EXPECT_EQ(ClearPassRules::placement(board.cells[1]), SpecialPlacement::Place);
    EXPECT_EQ(ClearPassRules::placement(board.cells[2]), SpecialPlacement::Drop);
    EXPECT_EQ(ClearPassRules::placement(board.cells[3]), SpecialPlacement::Skip);
    EXPECT_EQ(ClearPassRules::creationSound(Bomb), "create_bomb");
    EXPECT_EQ(ClearPassRules::creationSound(LineV), "create_hv");
    EXPECT_EQ(ClearPassRules::creationSound(Starfish), "create_magic");
    EXPECT_EQ(ClearPassRules::creationSound(Sad), "");
}

}  // namespace
