/*
 * Spreads a clear over the board by mutual recursion: marking a cell fires the special on it, and
 * the special marks the cells it reaches, which may hold further specials. The set of marked cells
 * ends the recursion, since checkWillClear goes on only after a first insertion. Changes are made
 * on the copied board at once, so later marking sees them, while the steps are recorded along the
 * way.
 */
#include <algorithm>

#include "level/rules/PieceKinds.h"
#include "level/rules/SpecialRules.h"

const PieceRecord* ClearMarking::pieceAt(int cell) const {
    if (!state.onGrid(cell) || !state.cells[cell].mainPiece) return nullptr;
    return &*state.cells[cell].mainPiece;
}

// The cell must be on the grid and hold a piece; neither is tested here.
void ClearMarking::changeStatus(int cell, int32_t status, bool recorded) {
    PieceRecord& piece = *state.cells[cell].mainPiece;
    piece.status = status;
    // A status change drops the multiple and the training mark, as the piece itself does.
    piece.multiple = 0;
    piece.trainingExtra = 0;
    if (recorded) record(mark::StatusChange{cell, status});
}

void ClearMarking::emptyCell(int cell) { state.cells[cell].mainPiece.reset(); }

// With row specials at cells 3 and 5 of one row, 3 fires and reaches 5, 5 fires and comes back to
// 3, and the failed insert stops it there.
void ClearMarking::checkWillClear(int cell) {
    if (!passMarks.willClearCells.insert(cell).second) return;
    const PieceRecord* piece = pieceAt(cell);
    if (piece && PieceKinds::isFish(piece->kind) && isSpecial(piece->status)) specialWillClear(piece->status, cell);
}

void ClearMarking::readyForFishClear(int cell) {
    if (!state.onGrid(cell)) return;
    std::vector<PieceRecord>& overlays = state.cells[cell].overlays;
    for (auto it = overlays.begin(); it != overlays.end();) {
        if (it->kind != SeaGrass) {
            ++it;
            continue;
        }
        record(mark::SeaGrassRemoved{cell, it->id});
        it = overlays.erase(it);
    }
    // Only statuses above Bomb are reset, so a line, starfish or bomb keeps its status and can
    // still fire when checkWillClear follows.
    const PieceRecord* piece = pieceAt(cell);
    if (piece && PieceKinds::isFish(piece->kind) && piece->status > Bomb) changeStatus(cell, Normal);
}

void ClearMarking::specialWillClear(int kind, int cell, const std::optional<PieceRecord>& partner) {
    if (!state.onGrid(cell)) return;
    switch (kind) {
    case LineH: lineClear(cell, false); break;
    case LineV: lineClear(cell, true); break;
    case Starfish: colourSweep(cell, partner); break;
    case Bomb: superBombWillClear(cell, 2); break;
    default: break;
    }
}

void ClearMarking::lineClear(int cell, bool column) {
    record(mark::LineEffect{cell, column});
    const int row = cell / state.columns;
    const int col = cell % state.columns;
    const int length = column ? state.rows : state.columns;
    for (int step = 0; step < length; ++step) {
        const int next = column ? state.indexOf(step, col) : state.indexOf(row, step);
        readyForFishClear(next);
        checkWillClear(next);
    }
    record(mark::Sound{"clear_hv"});
}

void ClearMarking::colourSweep(int cell, const std::optional<PieceRecord>& partner) {
    passMarks.willClearCells.insert(cell);
    const PieceRecord* own = pieceAt(cell);
    if (!own) return;
    const bool allColours = partner && PieceKinds::isFish(partner->kind) && partner->status == Starfish;
    // A starfish without a partner, as when another special reaches it, sweeps its own colour.
    const ElementType colour = allColours ? Random : partner ? partner->kind : own->kind;
    // A colour already swept in this pass adds no second sweep, though the cell stays marked.
    if (!passMarks.sweptColours.insert(colour).second) return;

    mark::Sweep sweep{cell, {}, own->status == Starfish};
    for (const BoardCell& other : state.cells) {
        if (other.index == cell || !other.exists || !other.mainPiece) continue;
        const PieceRecord& fish = *other.mainPiece;
        if (!PieceKinds::isFish(fish.kind)) continue;
        if (!allColours && (fish.kind != colour || fish.status == Starfish)) continue;
        readyForFishClear(other.index);
        // Sweeping all colours fires none of the specials it takes.
        if (allColours) passMarks.willClearCells.insert(other.index);
        else checkWillClear(other.index);
        sweep.fish.push_back(other.index);
    }
    // Recorded after the loop, so the steps of specials fired during it come first.
    record(std::move(sweep));
    record(mark::Sound{"clear_magic"});
}

std::vector<int> ClearMarking::diamond(const BoardState& board, int cell, int radius) {
    std::vector<int> cells;
    if (!board.onGrid(cell)) return cells;
    const int row = cell / board.columns;
    const int col = cell % board.columns;
    // For radius 1 the order is centre, right, left, below, above. The breaks at offset 0 keep the
    // centre row and column from being listed twice.
    for (int dRow = 0; dRow <= radius; ++dRow) {
        for (const int r : {row + dRow, row - dRow}) {
            for (int dCol = 0; dCol <= radius - dRow; ++dCol) {
                for (const int c : {col + dCol, col - dCol}) {
                    const int next = board.indexOf(r, c);
                    if (next >= 0) cells.push_back(next);
                    if (dCol == 0) break;
                }
            }
            if (dRow == 0) break;
        }
    }
    return cells;
}

void ClearMarking::superBombWillClear(int cell, int radius) {
    if (!state.onGrid(cell)) return;
    record(mark::BombBlast{cell});
    record(mark::Sound{"clear_bomb"});
    // Marking the centre first keeps a special on it from firing when the diamond visits that
    // cell. A centre marked earlier does not stop the blast.
    passMarks.willClearCells.insert(cell);
    for (const int next : diamond(state, cell, radius)) {
        readyForFishClear(next);
        checkWillClear(next);
    }
}
