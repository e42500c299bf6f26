// The board notation the level tests write their boards in, and the grid helpers the rules use.
#include <gtest/gtest.h>

#include <string>

#include "level/rules/BoardState.h"

namespace {

TEST(BoardTextTest, ReadsCellsTopRowFirst) {
    // The lower text row becomes cells 0 to 2 and the upper one cells 3 to 5. Uneven spacing
    // between the tokens makes no difference.
    const std::optional<BoardState> board = BoardText::parse(R"(
        .   R:5*2     _+IceBlock:2
        B^1 Channel:1#3+Line:3 9
    )");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->columns, 3);
    EXPECT_EQ(board->rows, 2);

    const BoardCell& bottomLeft = board->cells[0];
    EXPECT_TRUE(bottomLeft.exists);
    EXPECT_EQ(bottomLeft.mainPiece, (PieceRecord{FishBlue, 0, 0, 1, 0, 1}));

    const BoardCell& channel = board->cells[1];
    EXPECT_EQ(channel.mainPiece, (PieceRecord{Channel, 1, 0, 0, 3, 2}));
    ASSERT_EQ(channel.overlays.size(), 1u);
    EXPECT_EQ(channel.overlays[0], (PieceRecord{Line, 3, 0, 0, 0, 3}));
    // A bare number gives the kind by its numeric value.
    EXPECT_EQ(board->cells[2].mainPiece->kind, static_cast<ElementType>(9));

    // A missing cell keeps its place in the list together with its row and column, so index
    // arithmetic works across holes.
    const BoardCell& noCell = board->cells[3];
    EXPECT_FALSE(noCell.exists);
    EXPECT_EQ(noCell.row, 1);
    EXPECT_EQ(noCell.col, 0);
    EXPECT_EQ(board->cells[4].mainPiece, (PieceRecord{FishRed, Sad, 2, 0, 0, 5}));

    // `_` is a cell that exists without a main piece and can still carry overlays, unlike `.`.
    const BoardCell& iced = board->cells[5];
    EXPECT_TRUE(iced.exists);
    EXPECT_FALSE(iced.mainPiece);
    EXPECT_EQ(iced.overlays, (std::vector<PieceRecord>{{IceBlock, 2, 0, 0, 0, 6}}));
}

TEST(BoardTextTest, FormatReadsBackTheSameBoard) {
    // The text has to be in the exact form that `format` writes: one space between cells, one
    // newline between rows and none at the end. A kind written as a number (`10:-3`) comes back as
    // a number, and its negative status survives.
    const std::string text =
        "? R G B Y P W\n"
        "SadFish ColorfulFish Hedgehog:2 Shark IceBlock:5 _+SnowBlock HermitCrab:1\n"
        "ElectricEel+ElectricEelHouse Shell CoralSeed _+Coral TortoiseEgg:1 Numismatics Snail+SnailWay:1\n"
        "_+SnailWayEnds:1+SnailWay R+SeaGrass SeaGrassStack:3 Dolphin FireStack:4 Butterfly BlackPearl\n"
        "Venom Octopus R+Conveyor:2 R+ConveyorEnd:3 R+Channel:1#12 R+Door:1 Jellyfish\n"
        "JellyfishPink JellyfishColor:7 R+Line Piranha Reef 10:-3 G:8*1^2\n"
        ". . . BlackPearlCollector . . .";
    const std::optional<BoardState> board = BoardText::parse(text);
    ASSERT_TRUE(board);
    EXPECT_EQ(BoardText::format(*board), text);
    EXPECT_EQ(BoardText::parse(BoardText::format(*board)), board);
}

TEST(BoardTextTest, RefusesTextThatIsNoBoard) {
    // Among the refusals are blank text, rows of unequal length, unknown or shortened names, a
    // suffix that is repeated or lacks its number, a dangling `+`, an overlay on a missing cell,
    // and a number too large for 32 bits.
    const char* const texts[] = {
        "",          "   \n  ",  "R G\nR",   "R\nG B", "Q",     "R:x", "R:",    "R:1:2", "R+",
        "+R",        "_+",       ".+Coral",  "R*2*3",  "13",    "Ice", "R 1:1", "R#",    "R:99999999999",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Declared inside the loop so that a message left by an earlier text cannot satisfy the
        // check below.
        std::string error;
        EXPECT_FALSE(BoardText::parse(text, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(BoardTextTest, GridHelpers) {
    const BoardState board = BoardState::sized(3, 2);
    ASSERT_EQ(board.cells.size(), 6u);
    EXPECT_EQ(board.cells[5].row, 1);
    EXPECT_EQ(board.cells[5].col, 2);
    // Sizing a board only lays out the grid; its cells do not exist until something fills them in.
    EXPECT_FALSE(board.exists(5));
    // The row comes first: row 1, column 0 on three columns is 1 * 3 + 0 = 3. A row or column
    // outside the board gives -1.
    EXPECT_EQ(board.indexOf(1, 0), 3);
    EXPECT_EQ(board.indexOf(2, 0), -1);
    EXPECT_EQ(board.indexOf(0, 3), -1);

    struct Case {
        int index;
        GEOrientation side;
        int expected;
    };
    // Up adds a whole row, so 0 leads to 3. Sides do not wrap: right of 2 is -1 and not 3. Index 6
    // lies past the last cell and has no neighbour either.
    const Case cases[] = {{0, OrientationUp, 3},   {0, OrientationRight, 1}, {0, OrientationDown, -1},
                          {0, OrientationLeft, -1}, {2, OrientationRight, -1}, {3, OrientationLeft, -1},
                          {5, OrientationUp, -1},  {5, OrientationDown, 2},  {6, OrientationUp, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " side " + std::to_string(c.side));
        EXPECT_EQ(board.neighbour(c.index, c.side), c.expected);
    }
    // The order runs from the lower left, along the row below, then right, up and back to the
    // left, skipping what lies off the board. Rules that collect neighbours inherit this order.
    EXPECT_EQ(board.surrounding(0), (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(board.surrounding(4), (std::vector<int>{0, 1, 2, 5, 3}));
    EXPECT_EQ(BoardState::sized(0, 4).cells.size(), 0u);
    // A negative size is raised to zero.
    EXPECT_EQ(BoardState::sized(-2, 4).columns, 0);
}

}  // namespace
