/*
 * Tries the swaps of side neighbours one after another and stops at the first that counts as a
 * move. A swap is made on a copy of the board, which is then searched for runs, so the caller's
 * board stays as it was.
 */
#include "MoveCheck.h"

#include <algorithm>

#include "level/CellRules.h"
#include "level/PieceKinds.h"
#include "level/RunRules.h"

namespace {

// The side's value is used as an index into four entries, so it must lie between 0 and 3.
bool wallOn(const BoardCell& cell, GEOrientation side) {
    // A wall's status names its side: 0 top, 1 right, 2 bottom, 3 left.
    static constexpr int32_t kWallSide[] = {0, 1, 2, 3};
    return std::any_of(cell.overlays.begin(), cell.overlays.end(),
                       [side](const PieceRecord& o) { return o.kind == Line && o.status == kWallSide[side]; });
}

bool isStarfish(const BoardCell& cell) {
    return cell.mainPiece && PieceKinds::isFish(cell.mainPiece->kind) && cell.mainPiece->status == Starfish;
}

}  // namespace

bool hasSwapMove(const BoardState& board) {
    for (const BoardCell& cell : board.cells) {
        // Looking right and up visits a pair once, from its left or lower cell.
        for (const GEOrientation side : {OrientationRight, OrientationUp}) {
            const int other = board.neighbour(cell.index, side);
            if (other < 0 || !CellRules::isEnabled(cell, false) || !CellRules::isEnabled(board.cells[other], false))
                continue;
            // A wall between two cells may be recorded on either of them, so both facing sides are
            // asked.
            const GEOrientation back = side == OrientationRight ? OrientationLeft : OrientationDown;
            if (wallOn(cell, side) || wallOn(board.cells[other], back)) continue;
            if (isStarfish(cell) || isStarfish(board.cells[other])) return true;
            BoardState swapped = board;
            std::swap(swapped.cells[cell.index].mainPiece, swapped.cells[other].mainPiece);
            if (!RunRules::findRuns(swapped).empty()) return true;
        }
    }
    return false;
}
