/*
 * Scans the bottom row from left to right and lists the pearls that leave it, without changing the
 * board.
 */
#include "level/rules/PearlRules.h"

#include <algorithm>

std::vector<PearlLeaving> PearlRules::leaving(const BoardState& board, const std::vector<int>& collectorColumns) {
    std::vector<PearlLeaving> pearls;
    // The first `columns` cells are the bottom row; the rows test keeps a board without rows from
    // being indexed.
    for (int col = 0; col < board.columns && board.rows > 0; ++col) {
        const BoardCell& cell = board.cells[col];
        if (!cell.exists || !cell.mainPiece || cell.mainPiece->kind != BlackPearl) continue;
        const bool collector = std::find(collectorColumns.begin(), collectorColumns.end(), col) != collectorColumns.end();
        const bool entrance = std::any_of(cell.overlays.begin(), cell.overlays.end(), [](const PieceRecord& overlay) {
            return overlay.kind == Channel && overlay.status == ChannelIn;
        });
        // A collector wins over an entrance in the same column.
        if (collector || !entrance) pearls.push_back({cell.index, collector});
    }
    return pearls;
}
