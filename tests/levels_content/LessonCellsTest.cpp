// The lesson boards cell for cell: what each lesson step finds in its cells, after the falls of the
// steps before it, must stand on the initial board as drawn.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "level/rules/MoveSearch.h"
#include "level/rules/PieceKinds.h"
#include "level/rules/RunRules.h"
#include "tests/support/Harness.h"
#include "tools/levels/check/CheckedLevel.h"
#include "tools/levels/check/SetCheck.h"

namespace {

using LessonCellsTest = HarnessTest;

// Reads a level from the sources as a level, not a training map (the last argument). The result is
// empty when the document cannot be read, so callers assert it before use.
std::optional<CheckedLevel> shippedLevel(int number) {
    return readCheckedLevel(
        readFileText(std::string(MARIVELL_SOURCE_DIR) + "/assets/levels/level_" + std::to_string(number) + ".tmx"), false);
}

// The cells hold one colour fish X (of `kind` when given, never `notKind`); the `others` hold
// anything but X.
struct CellRow {
    // The level's number as in its file name, counted from 1, while cells are counted from 0.
    int level;
    // Must not be empty: the first cell decides which colour X is, and the others are compared
    // with it.
    std::vector<int> cells;
    // Left empty when any colour will do, as long as all the cells share it.
    std::optional<ElementType> kind;
    // Cells that must differ from X, for instance so that a run does not reach further than the
    // step shows.
    std::vector<int> others;
    const char* step;
    std::optional<ElementType> notKind = std::nullopt;
    bool plain = false;   // X carries no special or status
};

const CellRow kRows[] = {
    {1, {38, 47, 55}, std::nullopt, {56, 29, 65}, "Course_1"},
    {1, {0, 1, 3, 11}, FishGreen, {4, 9, 13, 21}, "Course_4"},
    {1, {2}, FishRed, {}, "Course_4"},
    {1, {10}, FishWhite, {}, "Course_6"},
    {1, {12, 19}, FishGreen, {}, "Course_6"},
    {1, {8, 17, 35, 44, 25}, FishGreen, {53}, "Course_7"},
    {1, {26}, FishWhite, {}, "Course_7"},
    {1, {7}, std::nullopt, {}, "Course_9"},
    {2, {37, 38, 40, 48, 57}, FishRed, {39, 36, 46, 47, 66}, "Course_11"},
    {2, {28, 29}, FishRed, {27, 19, 20}, "Course_13"},
    {2, {30}, FishGreen, {}, "Course_13"},
    {3, {23, 32, 42, 50, 59}, std::nullopt, {41, 68}, "Course_15", FishYellow},
    {3, {13, 14, 16, 17, 24}, FishYellow, {12}, "Course_16"},
    {3, {15}, FishWhite, {}, "Course_16"},
    {5, {39}, std::nullopt, {}, "Net lesson target"},
    {17, {58}, std::nullopt, {}, "Anchor lesson target"},
    {32, {50}, std::nullopt, {}, "Magic lesson target", std::nullopt, true},
    {47, {38, 56, 65, 48}, std::nullopt, {47, 29, 74}, "Exchange lesson swap"},
};

// The main piece on a cell, or nothing when the cell is off the grid or empty. The grid test comes
// first because the cell is then used as an index.
std::optional<PieceRecord> mainPiece(const BoardState& board, int cell) {
    if (!board.onGrid(cell) || !board.cells[size_t(cell)].mainPiece) return std::nullopt;
    return *board.cells[size_t(cell)].mainPiece;
}

// Takes X from each row's first cell and holds the rest of the row against it. In the first row
// cell 38 gives the colour, 47 and 55 must match it, and 56, 29 and 65 must not. A failed ASSERT
// ends the whole test, so the rows after it are not looked at.
TEST_F(LessonCellsTest, LessonBoardsHoldWhatTheirStepsCheck) {
    for (const CellRow& row : kRows) {
        SCOPED_TRACE("level " + std::to_string(row.level) + ", " + row.step);
        const std::optional<CheckedLevel> level = shippedLevel(row.level);
        ASSERT_TRUE(level);
        const BoardState board = level->board.state();
        const std::optional<PieceRecord> first = mainPiece(board, row.cells.front());
        // Tests that there is a piece before its kind is read; a piece that is not a colour fish
        // cannot serve as X.
        ASSERT_TRUE(first && PieceKinds::isFish(first->kind)) << "cell " << row.cells.front() << " holds no colour fish";
        const ElementType x = first->kind;
        if (row.kind) {
            EXPECT_EQ(x, *row.kind) << "cell " << row.cells.front();
        }
        // Used by level 3's "Course_15" row: its five cells may share any colour except yellow.
        if (row.notKind) {
            EXPECT_NE(x, *row.notKind);
        }
        for (int cell : row.cells) {
            const std::optional<PieceRecord> piece = mainPiece(board, cell);
            // Asserted rather than expected, since the lines below read through the optional.
            ASSERT_TRUE(piece) << "cell " << cell;
            EXPECT_EQ(piece->kind, x) << "cell " << cell;
            // Only level 32's row asks for this: its target must be a colour fish whose status is
            // Normal.
            if (row.plain) {
                EXPECT_EQ(piece->status, Normal) << "cell " << cell;
            }
        }
        for (int cell : row.others) {
            const std::optional<PieceRecord> piece = mainPiece(board, cell);
            // An empty cell passes, as it cannot hold colour X.
            EXPECT_TRUE(!piece || piece->kind != x) << "cell " << cell << " holds colour " << x;
        }
    }
}

// Each board must start at rest, with no run already lying on it, and leave the player at least
// one move.
TEST_F(LessonCellsTest, LessonBoardsStartWithoutRunsAndWithAMove) {
    for (int number : {1, 2, 3, 5, 17, 32, 47}) {
        SCOPED_TRACE("level " + std::to_string(number));
        const std::optional<CheckedLevel> level = shippedLevel(number);
        ASSERT_TRUE(level);
        // The cell numbers in kRows are meant for boards of 9 × 9, cells 0 to 80; another size
        // would shift what they point at.
        EXPECT_EQ(level->columns, 9);
        EXPECT_EQ(level->rows, 9);
        const BoardState board = level->board.state();
        EXPECT_TRUE(RunRules::findRuns(board).empty());
        // The search is given the level's swap barriers, so a move they block does not count as
        // the opening move.
        EXPECT_TRUE(MoveSearch::find(board, level->board.swapBarriers, false).found());
    }
}

}  // namespace
