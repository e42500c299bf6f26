/*
 * Builds a lesson's board by filling all its cells with a fish pattern and then applying the
 * listed changes in order.
 */
#include "tests/level_rules/LessonBoards.h"

#include <gtest/gtest.h>

BoardState lessonBoard(const CellPieces& pieces) {
    static constexpr ElementType kFiller[] = {FishBlue, FishYellow, FishPurple};
    BoardState board = BoardState::sized(9, 8);
    for (BoardCell& cell : board.cells) {
        cell.exists = true;
        // One step along a row or column raises the sum by one, so the next fish always differs.
        cell.mainPiece = PieceRecord{kFiller[(cell.row + cell.col) % 3]};
    }
    for (const auto& [cell, token] : pieces) {
        BoardCell& place = board.cells.at(cell);
        if (token == ".") {
            place.exists = false;
            place.mainPiece.reset();
        } else if (token == "_") {
            place.mainPiece.reset();
        } else {
            const std::optional<PieceRecord> piece = BoardText::parsePiece(token);
            // A token that cannot be parsed fails the calling test here and leaves the cell empty.
            EXPECT_TRUE(piece) << token;
            place.mainPiece = piece;
        }
    }
    return board;
}
