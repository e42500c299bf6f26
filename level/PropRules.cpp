/*
 * Answers where a prop may be spent and what it then does, reading the board and leaving every
 * change to the caller. The eligibility tests belong before the answers: netCells reads the tapped
 * cell's piece unchecked, and netEligible is what guarantees that piece. anchorPlan also accepts a
 * cell without a piece and gives it the default plan.
 */
#include "level/PropRules.h"

#include <algorithm>

#include "level/CellRules.h"
#include "level/PieceKinds.h"

namespace {

constexpr int32_t kHedgehogLeaves = 2;
constexpr int32_t kCrabLeaves = 3;
constexpr int32_t kEggBreaks = 2;
constexpr int32_t kSharkDizzy = 1;
constexpr int32_t kShellClosing = 3;
constexpr int32_t kColourJellyfishLast = 3;
constexpr int32_t kPinkSplitting = 1;
constexpr int32_t kOctopusDizzy = 1;

bool isHiddenQuarter(const PieceRecord& piece) {
    return PieceKinds::isBigPiece(piece.kind) && piece.hidden;
}

}  // namespace

// A cell without a piece needs just one of the three overlays, whatever else lies on it, and a
// bare cell is refused. Once there is a piece, the piece decides.
bool PropRules::anchorEligible(const BoardCell& cell) {
    if (!cell.exists || CellRules::hasClosedDoor(cell)) return false;
    if (!cell.mainPiece) {
        return std::any_of(cell.overlays.begin(), cell.overlays.end(), [](const PieceRecord& overlay) {
            return overlay.kind == IceBlock || overlay.kind == ElectricEelHouse || overlay.kind == SeaGrass;
        });
    }
    const PieceRecord& piece = *cell.mainPiece;
    if (piece.kind == Snail || piece.kind == SeaGrassStack || piece.kind == Butterfly) return false;
    if (isHiddenQuarter(piece)) return false;
    return !(piece.kind == Octopus && piece.status == kOctopusDizzy);
}

bool PropRules::netEligible(const BoardCell& cell) {
    return cell.exists && cell.mainPiece && PieceKinds::isFish(cell.mainPiece->kind) &&
           cell.mainPiece->status != Starfish && !CellRules::hasClosedDoor(cell);
}

bool PropRules::magicEligible(const BoardCell& cell, bool exchangeArmed) {
    if (!CellRules::isEnabled(cell, exchangeArmed) || !PieceKinds::isFish(cell.mainPiece->kind)) return false;
    const int32_t status = cell.mainPiece->status;
    // Refuses every status from LineH to Bomb inclusive, so the rule leans on the numeric order of
    // those values; a status on either side of that block passes.
    return status < LineH || status > Bomb;
}

AnchorPlan PropRules::anchorPlan(const BoardCell& cell) {
    if (!cell.mainPiece) return {};
    const PieceRecord& piece = *cell.mainPiece;
    // Colour fish are settled before the switch, so its cases need to name only the other kinds.
    if (PieceKinds::isFish(piece.kind))
        return {.action = piece.status == Starfish ? AnchorAction::Sweep : AnchorAction::FireFish};
    switch (piece.kind) {
    case Hedgehog: return {.action = AnchorAction::Stage, .status = kHedgehogLeaves};
    case IceBlock: return {.action = AnchorAction::Collect, .sound = "breakice_1"};
    case BlackPearl: return {.action = AnchorAction::Collect, .pearl = true};
    case HermitCrab: return {.action = AnchorAction::Stage, .status = kCrabLeaves};
    case TortoiseEgg: return {.action = AnchorAction::Stage, .status = kEggBreaks, .sound = "breakegg_2"};
    case Shark:
        // A shark turns dizzy at once, as under any other hit.
        return {.action = AnchorAction::Stage, .status = kSharkDizzy, .animated = false, .thenHit = true, .disturbed = true};
    case Shell: return {.action = AnchorAction::Stage, .status = kShellClosing, .thenHit = true};
    case JellyfishColor: return {.action = AnchorAction::Stage, .status = kColourJellyfishLast, .thenHit = true};
    case JellyfishPink: return {.action = AnchorAction::Stage, .status = kPinkSplitting, .thenHit = true};
    default: return {.action = AnchorAction::Hit};
    }
}

std::vector<int> PropRules::netCells(const BoardState& board, int cell) {
    std::vector<int> cells{cell};
    const ElementType kind = board.cells[cell].mainPiece->kind;
    for (const BoardCell& other : board.cells) {
        // The tapped cell is already first in the list, so skipping it here keeps the list free of
        // duplicates.
        if (other.index == cell || !other.exists || !other.mainPiece) continue;
        if (other.mainPiece->kind == kind && other.mainPiece->status != Starfish) cells.push_back(other.index);
    }
    return cells;
}

int32_t PropRules::magicStatus(RandomEngine& random) {
    static constexpr int32_t kSpecials[] = {LineH, LineV, Starfish, Bomb};
    // Both bounds are inclusive: 0 gives LineH and 3 gives Bomb. The upper bound has to follow the
    // length of the array.
    return kSpecials[random.uniformInt(0, 3)];
}
