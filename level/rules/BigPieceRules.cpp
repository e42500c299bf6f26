/*
 * Answers questions about the four-cell pieces and their effects by scanning the board, changing
 * nothing. completePieces() rests on isComplete(), which in turn asks holdsOwnQuarter() about each
 * corner.
 */
#include "level/rules/BigPieceRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "level/rules/PieceKinds.h"

// A quarter's status is its corner plus one, so the bottom-left, corner 2, must carry status 3. A
// cell off the grid is answered false before it is used as an index.
bool BigPieceRules::holdsOwnQuarter(const BoardState& board, const BigPieceCells& piece, int corner) {
    const int cell = piece.cells[corner];
    if (!board.onGrid(cell) || !board.cells[cell].mainPiece) return false;
    const PieceRecord& quarter = *board.cells[cell].mainPiece;
    return quarter.kind == piece.kind && quarter.status == corner + 1;
}

bool BigPieceRules::isComplete(const BoardState& board, const BigPieceCells& piece) {
    for (int corner = 0; corner < 4; ++corner) {
        const int cell = piece.cells[corner];
        // One quarter still in place and not hidden is enough to keep the piece incomplete.
        if (holdsOwnQuarter(board, piece, corner) && !board.cells[cell].mainPiece->hidden) return false;
    }
    return true;
}

std::vector<size_t> BigPieceRules::completePieces(const BoardState& board, const std::vector<BigPieceCells>& pieces) {
    std::vector<size_t> complete;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (isComplete(board, pieces[i])) complete.push_back(i);
    return complete;
}

std::vector<int> BigPieceRules::fireStrikeCells(const BoardState& board) {
    std::vector<int> cells;
    for (const BoardCell& cell : board.cells) {
        if (!cell.exists) continue;
        const bool iceOver = std::any_of(cell.overlays.begin(), cell.overlays.end(),
                                         [](const PieceRecord& overlay) { return overlay.kind == IceBlock; });
        // A cell with ice both over it and in it is listed once.
        if (iceOver || (cell.mainPiece && cell.mainPiece->kind == IceBlock)) cells.push_back(cell.index);
    }
    return cells;
}

std::vector<int> BigPieceRules::paralysedFish(const BoardState& board) {
    std::vector<int> cells;
    for (const BoardCell& cell : board.cells) {
        if (cell.exists && cell.mainPiece && PieceKinds::isFish(cell.mainPiece->kind) &&
            cell.mainPiece->status == Paralysis)
            cells.push_back(cell.index);
    }
    return cells;
}

// A target straight above gives atan2 = 90 and so -90, a quarter turn anticlockwise; one down and
// to the right at 45 degrees gives +45.
float BigPieceRules::fireballRotation(engine::Vec2 from, engine::Vec2 to) {
    // Board y grows upwards while the turn is clockwise, hence the minus.
    return static_cast<float>(-std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi);
}
