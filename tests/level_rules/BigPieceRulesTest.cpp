// When a 2 × 2 piece is complete, and what its release reaches.
#include <gtest/gtest.h>

#include <cmath>

#include "level/rules/BigPieceRules.h"
#include "level/rules/BoardState.h"
#include "tests/level_rules/TextBoard.h"

namespace {

// On a 2 × 2 board the corners are top-left 2, top-right 3, bottom-left 0, bottom-right 1.
const BigPieceCells kDolphin{Dolphin, {2, 3, 0, 1}};

TEST(ClearEffectsBigPiece, CompleteOnlyOnceNoCornerShowsItsOwnQuarter) {
    struct Case {
        const char* text;
        bool complete;
    };
    // The number names the quarter and ~ marks it hidden. A single own quarter still showing holds
    // the piece back, even when another corner is already empty, as in the fifth case.
    const Case cases[] = {
        {"Dolphin:1 Dolphin:2\nDolphin:3 Dolphin:4", false},
        {"Dolphin:1~ Dolphin:2~\nDolphin:3~ Dolphin:4", false},
        {"Dolphin:1~ Dolphin:2~\nDolphin:3~ Dolphin:4~", true},
        // An eel swam into a corner and destroyed its quarter: that corner counts as hidden.
        {"Dolphin:1~ Dolphin:2~\nElectricEel:1 Dolphin:4~", true},
        {"Dolphin:1~ Dolphin:2~\n_ Dolphin:4", false},
        // A fire stack's quarter in a dolphin's corner is not the dolphin's own.
        {"Dolphin:1~ Dolphin:2~\nFireStack:3 Dolphin:4~", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BigPieceRules::isComplete(textBoard(c.text), kDolphin), c.complete);
    }
    const BoardState eel = textBoard("Dolphin:1~ Dolphin:2~\nElectricEel:1 Dolphin:4~");
    // The last argument is an index into the corner list, not a cell: 2 is the bottom left, where
    // the eel sits, and 3 the bottom right, whose quarter is hidden but still the dolphin's own.
    EXPECT_FALSE(BigPieceRules::holdsOwnQuarter(eel, kDolphin, 2));
    EXPECT_TRUE(BigPieceRules::holdsOwnQuarter(eel, kDolphin, 3));
}

TEST(ClearEffectsBigPiece, CompletePiecesAmongSeveral) {
    const BoardState grid = textBoard(R"(
        Dolphin:1~ Dolphin:2~ FireStack:1~ FireStack:2~
        Dolphin:3~ Dolphin:4  FireStack:3~ FireStack:4~
    )");
    const std::vector<BigPieceCells> pieces = {{Dolphin, {4, 5, 0, 1}}, {FireStack, {6, 7, 2, 3}}};
    // The result holds positions in pieces, not cells: 1 is the fire stack, while the dolphin
    // waits for its fourth quarter.
    EXPECT_EQ(BigPieceRules::completePieces(grid, pieces), (std::vector<size_t>{1}));
}

TEST(ClearEffectsBigPiece, AHiddenQuarterKeepsItsMarkInTheBoardText) {
    const BoardState grid = textBoard("Dolphin:3~ FireStack:1");
    EXPECT_TRUE(grid.cells[0].mainPiece->hidden);
    EXPECT_FALSE(grid.cells[1].mainPiece->hidden);
    EXPECT_EQ(BoardText::format(grid), "Dolphin:3~ FireStack:1");
}

TEST(ClearEffectsBigPiece, TheFireStrikesEveryIceAndTheDolphinFreesEveryParalysedFish) {
    const BoardState grid = textBoard(R"(
        R:8 IceBlock:4 _+IceBlock:1 .
        R   B:8+IceBlock Shark G+SnailWay
    )");
    // Ice counts as a piece of its own, over an empty cell and over a fish. Cell 1 is in both
    // lists, since its ice does not keep the paralysed fish from being freed.
    EXPECT_EQ(BigPieceRules::fireStrikeCells(grid), (std::vector<int>{1, 5, 6}));
    EXPECT_EQ(BigPieceRules::paralysedFish(grid), (std::vector<int>{1, 4}));
}

TEST(ClearEffectsBigPiece, AFireballPointsAlongItsFlight) {
    EXPECT_FLOAT_EQ(BigPieceRules::fireballRotation({0, 0}, {10, 0}), 0);
    // The angle is in degrees with clockwise positive, so a flight towards greater y gives -90.
    EXPECT_FLOAT_EQ(BigPieceRules::fireballRotation({0, 0}, {0, 10}), -90);
    EXPECT_FLOAT_EQ(BigPieceRules::fireballRotation({0, 0}, {0, -10}), 90);
    // For a flight straight back, 180 and -180 are the same direction, so either sign is accepted.
    EXPECT_FLOAT_EQ(std::abs(BigPieceRules::fireballRotation({5, 5}, {-5, 5})), 180);
}

}  // namespace
