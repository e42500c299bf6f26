/*
 * Collects what a discharge touches without changing the board: for each listed cell on the grid,
 * the eel if it is still there and the colour fish around it.
 */
#include "level/rules/EelArrivalRules.h"

#include <algorithm>

#include "level/rules/PieceKinds.h"

EelDischarge EelArrivalRules::discharge(const BoardState& board, const std::vector<int>& chargedEelCells) {
    EelDischarge result;
    for (int cell : chargedEelCells) {
        if (!board.onGrid(cell)) continue;
        const auto& eel = board.cells[cell].mainPiece;
        // The fish around are gathered even when the eel has gone from the cell.
        if (eel && eel->kind == ElectricEel) result.eels.push_back(cell);
        for (int around : board.surrounding(cell)) {
            const auto& fish = board.cells[around].mainPiece;
            if (!board.cells[around].exists || !fish || !PieceKinds::isFish(fish->kind) || fish->status == Paralysis)
                continue;
            // Two eels can share a neighbour, which must be listed once.
            if (std::find(result.fish.begin(), result.fish.end(), around) == result.fish.end())
                result.fish.push_back(around);
        }
    }
    return result;
}
