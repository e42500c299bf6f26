/*
 * Works out, without touching the board, which fish an after-fall pass freezes, heals or gives
 * another multiple. Snow is applied first and coral second, on a running status, so that the two
 * can meet on one cell.
 */
#include "level/rules/AfterFallRules.h"

#include <algorithm>

#include "level/rules/CellRules.h"
#include "level/rules/PieceKinds.h"

namespace {

bool hasOverlay(const BoardCell& cell, ElementType kind) {
    return std::any_of(cell.overlays.begin(), cell.overlays.end(),
                       [kind](const PieceRecord& overlay) { return overlay.kind == kind; });
}

}  // namespace

std::vector<FishChange> AfterFallRules::multiplesAndFrost(const BoardState& board, const std::set<int32_t>& raisedIds) {
    std::vector<FishChange> changes;
    for (const BoardCell& cell : board.cells) {
        if (!cell.exists || !cell.mainPiece || !PieceKinds::isFish(cell.mainPiece->kind)) continue;
        if (CellRules::hasClosedDoor(cell)) continue;
        const PieceRecord& fish = *cell.mainPiece;
        // Both overlay rules read the fish as it was before this pass touched it.
        const int32_t statusBefore = fish.status;
        int32_t status = fish.status;
        FishChange change{cell.index, false, false, fish.multiple};
        if (hasOverlay(cell, SnowBlock) && status != Frozen) {
            change.freeze = true;
            status = Frozen;
            change.multiple = 0;
        }
        // On coral a normal fish with multiple 0 goes to 1, while one with 2 keeps it. Off coral
        // the 2 drops to 0 unless the fish's id is among the raised ones.
        if (hasOverlay(cell, Coral)) {
            if (statusBefore == Sad) {
                change.heal = true;
            } else if (statusBefore == Normal && change.multiple < 1) {
                // A frozen fish carries no multiple, so snow on the same cell wins.
                change.multiple = status == Normal ? 1 : 0;
            }
        } else if (!raisedIds.contains(fish.id)) {
            change.multiple = 0;
        }
        // Fish that stay as they are get no entry, so the caller has nothing to apply for them.
        if (change.freeze || change.heal || change.multiple != fish.multiple) changes.push_back(change);
    }
    return changes;
}
