/*
 * Turns a board's Line overlays into the barrier map MoveSearch expects and reports whether any
 * swap is found.
 */
#include "MoveCheck.h"

#include <map>
#include <vector>

#include "level/rules/MoveSearch.h"

bool hasSwapMove(const BoardState& board) {
    std::map<int, std::vector<int>> barriers;
    // The overlay's status gives the side its wall stands on; a side with no neighbour adds
    // nothing.
    for (const BoardCell& cell : board.cells)
        for (const PieceRecord& overlay : cell.overlays)
            if (overlay.kind == Line)
                if (const int blocked = board.neighbour(cell.index, static_cast<GEOrientation>(overlay.status)); blocked >= 0)
                    barriers[cell.index].push_back(blocked);
    // With exchange off, a shark cannot be the piece that moves.
    return MoveSearch::find(board, barriers, false).found();
}
