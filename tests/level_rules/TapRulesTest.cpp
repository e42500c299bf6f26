// The tap decision and the drag target on a 9 × 9 board.
#include <gtest/gtest.h>

#include "level/rules/TapRules.h"

namespace {

// With nine columns a step of 1 is a neighbour in the row and a step of 9 a neighbour in the
// column.
constexpr int kColumns = 9;
constexpr int kRows = 9;
// Half a cell is 42, the reason the drag cases come in pairs of 42 and 42.1.
constexpr float kCell = 84;

TEST(TapRulesTest, ATapSelectsDeselectsSwapsOrReselects) {
    struct Case {
        int selected, tapped;
        TapAction action;
    };
    // A selected value of -1 means that nothing is selected. Cell 50 is diagonal to 40, and 42 and
    // 22 are two steps away, so a tap there moves the selection.
    const Case cases[] = {
        {-1, 40, TapAction::Select},   {40, 40, TapAction::Deselect}, {40, 41, TapAction::Swap},
        {40, 39, TapAction::Swap},     {40, 49, TapAction::Swap},     {40, 31, TapAction::Swap},
        {40, 50, TapAction::Reselect}, {40, 42, TapAction::Reselect}, {40, 22, TapAction::Reselect},
        // Neighbours by index across a row's end are not neighbours on the board.
        {8, 9, TapAction::Reselect},   {9, 8, TapAction::Reselect},   {0, 9, TapAction::Swap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << " then " << c.tapped);
        EXPECT_EQ(TapRules::tap(c.selected, c.tapped, kColumns), c.action);
    }
}

TEST(TapRulesTest, ADragAimsAtTheNeighbourOnItsLargerAxisOncePastHalfACell) {
    struct Case {
        int selected;
        float dx, dy;
        int target;
    };
    // A positive dx aims one cell up in number and a positive dy nine; -1 means no target. A drag
    // of -10, 43 from 40 is vertical and past 42, so it aims at 49.
    const Case cases[] = {
        {40, 42, 0, -1},     {40, 42.1f, 0, 41},  {40, -42.1f, 0, 39}, {40, 0, 42.1f, 49},
        {40, 0, -42.1f, 31}, {40, 0, 42, -1},     {40, 42, 42, -1},
        {40, 50, 50, 49},    {40, -50, -50, 31},  {40, 50, -50, 31},   // a tie is vertical
        {40, 60, 59, 41},    {40, -10, 43, 49},
        // The board's edges.
        {8, 50, 0, -1},      {9, -50, 0, -1},     {80, 0, 50, -1},     {4, 0, -50, -1},
        {8, -50, 0, 7},      {80, 0, -50, 71},
        {-1, 50, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selected << " by " << c.dx << ", " << c.dy);
        EXPECT_EQ(TapRules::dragTarget(c.selected, c.dx, c.dy, kColumns, kRows, kCell), c.target);
    }
}

TEST(TapRulesTest, TheTargetIsTheCellTheSelectedPieceMovesInto) {
    // The third argument is the selected cell. It comes first in the result, whichever way round
    // the pair is passed.
    EXPECT_EQ(TapRules::swapEnds(40, 41, 40), (SwapEnds{40, 41}));
    EXPECT_EQ(TapRules::swapEnds(41, 40, 40), (SwapEnds{40, 41}));
}

}  // namespace
