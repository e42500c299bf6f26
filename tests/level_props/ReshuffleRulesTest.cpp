/*
 * Deals starved boards anew and checks that the deal leaves a move: three fish of one kind are
 * planted in a straight line, one of them shifted to a neighbouring cell so that a single swap
 * completes the run. Boards are written as text with the top row first, while cells are numbered
 * from the bottom left, so on a board three wide cell 3 lies above cell 0. One call to draw makes
 * one deal; reshuffle draws until the check passed to it accepts a deal, or reports the board
 * lost. In a result, from[c] is the cell whose piece now stands in c.
 */
#include <gtest/gtest.h>

#include <map>

#include "MoveCheck.h"
#include "level/BoardState.h"
#include "level/ReshuffleRules.h"
#include "level/RunRules.h"

namespace {

// A text that does not parse fails the test but still yields an empty board, because a fatal gtest
// assertion cannot be used in a function that returns a value.
BoardState board(const std::string& text) {
    std::string error;
    const auto parsed = BoardText::parse(text, &error);
    EXPECT_TRUE(parsed) << error;
    return parsed.value_or(BoardState{});
}

// The engine is built anew on each call, so start and seed alone decide the deal.
Reshuffle reshuffled(const BoardState& start, uint64_t seed) {
    RandomEngine random(seed);
    return ReshuffleRules::reshuffle(start, random, hasSwapMove);
}

// The only line is the left column; the second plant takes a piece of the line itself, which the
// completion puts right again.
const char* const kOneLine = R"(
    R .
    G R
    B R
)";

}  // namespace

TEST(ReshuffleRulesTest, LinesAreStraightFarthestFirstAndNeverWrap) {
    const BoardState start = board(R"(
        R G B
        B R G
        G B R
    )");
    const auto triples = ReshuffleRules::lineTriples(start);
    // Lines are ordered by their lowest cell, the column before the row: cell 0 ends {6, 3, 0} and
    // then {2, 1, 0}. A wrapping search would also list {3, 2, 1}, whose cell 3 lies in the next
    // row.
    const std::vector<std::vector<int>> expected{{6, 3, 0}, {2, 1, 0}, {7, 4, 1}, {8, 5, 2}, {5, 4, 3}, {8, 7, 6}};
    EXPECT_EQ(triples, expected);
}

TEST(ReshuffleRulesTest, OneLinePlantsThereWithTheLineWholeAndOneSwapAway) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const Reshuffle result = reshuffled(board(kOneLine), seed);
        ASSERT_FALSE(result.lost);
        EXPECT_EQ(result.triple, (std::vector<int>{4, 2, 0}));
        EXPECT_EQ(result.kind, FishRed);
        // Red is planted in cells 4 and 0 and its third fish waits at cell 3, beside the green one
        // at 2; swapping 2 and 3 fills the column.
        EXPECT_EQ(result.broken, 3);
        EXPECT_EQ(BoardText::format(result.board), "R .\nG R\nR B");
        EXPECT_TRUE(hasSwapMove(result.board));
    }
}

TEST(ReshuffleRulesTest, EachKindOfThreeIsChosenAboutHalfTheTime) {
    const BoardState start = board(R"(
        R G R
        G B G
        R G R
    )");
    std::map<ElementType, int> chosen;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        RandomEngine random(seed);
        ++chosen[ReshuffleRules::draw(start, random).kind];
    }
    // Red and green have four fish each and blue one, so blue must never be drawn. The size is
    // checked before the lookups below, since operator[] on a map would add a missing kind.
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_GT(chosen[FishRed], 70);
    EXPECT_GT(chosen[FishGreen], 70);
}

TEST(ReshuffleRulesTest, PiecesThePlayerCannotMoveKeepTheirCells) {
    const BoardState start = board(R"(
        R     G:7    B       Y+SnowBlock
        G     R:8    Shark   B
        B+SeaGrass   Y Shell R
        Hedgehog:1   R G     Y
    )");
    // Seagrass, shell, paralysed, shark, frozen, snow; the hedgehog travels with the fish.
    bool hedgehogMoved = false;
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        const Reshuffle result = reshuffled(start, seed);
        ASSERT_FALSE(result.lost);
        for (const int cell : {4, 6, 9, 10, 13, 15}) {
            EXPECT_EQ(result.board.cells[cell], start.cells[cell]) << "cell " << cell << " seed " << seed;
            EXPECT_EQ(result.from[cell], cell);
        }
        // The hedgehog starts at cell 0, so another source for that cell means it has left.
        hedgehogMoved |= result.from[0] != 0;
    }
    EXPECT_TRUE(hedgehogMoved);
}

TEST(ReshuffleRulesTest, AnEmptyLineCellTakesThePlantedKindAndItsDonorStaysEmpty) {
    const BoardState start = board(R"(
        _ Shark Shark Shark
        G Shark R     R
        B Shark R     Shark
    )");
    RandomEngine random(3);
    const Reshuffle result = ReshuffleRules::draw(start, random);
    // Only the left column is free of sharks. Cells 8, 4 and 0 take the reds from 2, 6 and 7, and
    // with sharks all along the next column none can be shifted aside, so the run stands complete.
    EXPECT_EQ(result.triple, (std::vector<int>{8, 4, 0}));
    for (const int cell : result.triple) EXPECT_EQ(result.board.cells[cell].mainPiece->kind, FishRed);
    EXPECT_FALSE(result.board.cells[2].mainPiece);
    EXPECT_EQ(result.from[8], 2);
    // No swap makes a run there: only a check that takes the standing run accepts the deal.
    EXPECT_TRUE(reshuffled(start, 3).lost);
    RandomEngine again(3);
    const auto standingRun = [](const BoardState& dealt) { return !RunRules::findRuns(dealt).empty(); };
    EXPECT_FALSE(ReshuffleRules::reshuffle(start, again, standingRun).lost);
}

TEST(ReshuffleRulesTest, ABoardWithNoLineOrNoKindOfThreeLoses) {
    // The first board is too small for a line, the second has at most two fish of a kind, and the
    // third has five reds but sharks across each line.
    for (const char* text : {"R G\nG R", "R G B\nB Y P\nW R G", "R Shark R\nR Shark R\nShark R Shark"}) {
        const Reshuffle result = reshuffled(board(text), 1);
        EXPECT_TRUE(result.lost) << text;
        EXPECT_TRUE(result.from.empty());
    }
}

TEST(ReshuffleRulesTest, AWallThatSpoilsThePlantedSwapIsDrawnAgain) {
    // The only line is broken across a wall, so no draw leaves a move: the level is lost.
    const BoardState walled = board(R"(
        R   .
        G+Line:1 R
        B   R
    )");
    EXPECT_TRUE(reshuffled(walled, 1).lost);
    // With other lines at hand a redraw finds one the wall does not spoil.
    const BoardState wider = board(R"(
        R G+Line:1 B Y
        Y B+Line:0 R G
        G R B+Line:3 Y
        B Y G R
    )");
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        const Reshuffle result = reshuffled(wider, seed);
        ASSERT_FALSE(result.lost) << seed;
        EXPECT_TRUE(hasSwapMove(result.board)) << seed;
    }
}

TEST(ReshuffleRulesTest, EveryReshuffleThatDoesNotLoseLeavesAMove) {
    const std::vector<const char*> fixtures{
        "R G B Y P\nG B Y P R\nB Y P R G\nY P R G B\nP R G B Y",
        "R G . G R\nG R:7 Shark R G\nB+SnowBlock R G R B\nR G _ G R\n. R G R .",
        "Hedgehog R G B\nG Hedgehog:1 B R\nR B Hedgehog:2 G\nB G R Hedgehog",
        "R G B\nIceBlock:4 Y P\nP Y B+SeaGrass\nR _ G",
    };
    for (const char* text : fixtures) {
        const BoardState start = board(text);
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            const Reshuffle result = reshuffled(start, seed);
            // A lost deal promises no move, so only the deals that were accepted are checked.
            if (result.lost) continue;
            EXPECT_TRUE(hasSwapMove(result.board)) << text << " seed " << seed;
        }
    }
}
