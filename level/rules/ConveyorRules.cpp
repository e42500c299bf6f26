/*
 * Splits a conveyor step in two: `moves` lists what each cell hands on, and `applied` replays that
 * list on a copy of the board. Both must get the same board, because the moves hold overlay
 * indices into it.
 */
#include "level/rules/ConveyorRules.h"

std::vector<ConveyorMove> ConveyorRules::moves(const BoardState& board, const std::vector<std::vector<int>>& lines) {
    std::vector<ConveyorMove> moves;
    for (const std::vector<int>& line : lines) {
        // A line of one cell would only feed itself.
        if (line.size() < 2) continue;
        const size_t n = line.size();
        // For the line {4, 5, 6} this gives 5 to 6, 4 to 5, then 6 to 4 with `wraps` set.
        for (size_t k = n; k-- > 0;) {
            const int from = line[k == 0 ? n - 1 : k - 1];
            ConveyorMove move{from, line[k], k == 0, board.cells[from].mainPiece.has_value(), {}};
            const std::vector<PieceRecord>& overlays = board.cells[from].overlays;
            for (size_t i = 0; i < overlays.size(); ++i)
                if (rides(overlays[i].kind)) move.overlays.push_back(static_cast<int>(i));
            if (move.piece || !move.overlays.empty()) moves.push_back(std::move(move));
        }
    }
    return moves;
}

BoardState ConveyorRules::applied(const BoardState& board, const std::vector<ConveyorMove>& moves) {
    BoardState after = board;
    // Every cell gives up what rides before any cell receives, so a line moves as one.
    for (const ConveyorMove& move : moves) {
        if (move.piece) after.cells[move.from].mainPiece.reset();
        std::erase_if(after.cells[move.from].overlays, [](const PieceRecord& overlay) { return rides(overlay.kind); });
    }
    for (const ConveyorMove& move : moves) {
        // Read from the untouched board, since `after` has already lost the riders and its overlay
        // indices have shifted.
        const BoardCell& source = board.cells[move.from];
        if (move.piece) after.cells[move.to].mainPiece = source.mainPiece;
        for (int overlay : move.overlays) after.cells[move.to].overlays.push_back(source.overlays[overlay]);
    }
    return after;
}
