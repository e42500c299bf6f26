/*
 * Copies only the rule records of a built board into a fresh board state, leaving positions,
 * layers and depths behind.
 */
#include "level/rules/BuiltBoard.h"

BoardState BuiltBoard::state() const {
    BoardState board = BoardState::sized(columns, rows);
    // Cells pair up by index, and the shorter list ends the copy.
    for (size_t i = 0; i < board.cells.size() && i < cells.size(); ++i) {
        BoardCell& target = board.cells[i];
        target.exists = cells[i].exists;
        if (cells[i].mainPiece) target.mainPiece = cells[i].mainPiece->record;
        for (const PieceSpec& overlay : cells[i].overlays) target.overlays.push_back(overlay.record);
    }
    return board;
}
