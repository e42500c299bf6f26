/*
 * Decides how pieces and overlays respond to a clear and returns the answer as data, without
 * changing the board. A hit first passes the checks on the cell, then the piece's kind and status
 * choose the reaction. Eels, opening shells and splitting jellyfish need a further call to find
 * the cells they reach. The affected set is shared by the hits of one clear and is what keeps a
 * cell from reacting twice.
 */
#include "level/rules/ClearEffectRules.h"

#include <algorithm>

#include "level/rules/CellRules.h"
#include "level/rules/PieceKinds.h"

namespace {

constexpr int32_t kWayDark = 0;
constexpr int32_t kSharkDizzy = 1;
constexpr int32_t kOctopusDizzy = 1;
constexpr int32_t kCrabLastStage = 3;
constexpr int32_t kEggLastStage = 2;
constexpr int32_t kShellClosing = 3;   // the next hit opens it
constexpr int32_t kShellOpen = 4;
constexpr int32_t kPinkSplitting = 1;
constexpr int32_t kColourLastStage = 3;
constexpr int32_t kThickestIce = 5;

bool contains(const std::vector<int>& cells, int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The sound is held as a view, so the text passed in must outlive the result; string literals do.
CellHit stage(int32_t status, bool animated, std::string_view sound = {}) {
    return CellHit{.reaction = HitReaction::Stage, .status = status, .animated = animated, .sound = sound};
}

CellHit reaction(HitReaction kind) { return CellHit{.reaction = kind}; }

bool hasOverlay(const BoardCell& cell, ElementType kind) {
    return std::any_of(cell.overlays.begin(), cell.overlays.end(),
                       [kind](const PieceRecord& overlay) { return overlay.kind == kind; });
}

// A fish in any other status, such as Paralysis or Sad, does not react to the hit.
CellHit fishHit(const PieceRecord& fish) {
    if (fish.status == Normal) return reaction(HitReaction::RaiseMultiple);
    if (fish.status == Frozen) return reaction(HitReaction::Thaw);
    return {};
}

// The cell must hold a main piece, since it is dereferenced unchecked; hit tests for that first.
CellHit pieceHit(const BoardCell& cell) {
    const PieceRecord& piece = *cell.mainPiece;
    const int32_t status = piece.status;
    if (PieceKinds::isFish(piece.kind)) return fishHit(piece);
    switch (piece.kind) {
    case Numismatics: case Reef: case Jellyfish:
        return reaction(HitReaction::RemoveAsTarget);
    case Shark:
        // The first hit makes the shark dizzy and costs it the turn; a hit while it is dizzy
        // removes it.
        if (status == kSharkDizzy) return reaction(HitReaction::RemoveAsTarget);
        return CellHit{.reaction = HitReaction::Stage, .status = kSharkDizzy, .skipTurn = true};
    case HermitCrab:
        return status < kCrabLastStage ? stage(status + 1, true) : CellHit{};
    case TortoiseEgg:
        if (status >= kEggLastStage) return {};
        // An egg at 0 goes to 1 with the first sound and from 1 to 2 with the second. At 2 it no
        // longer reacts.
        return stage(status + 1, true, status == 0 ? "breakegg_1" : "breakegg_2");
    case Shell:
        // Statuses 0 to 2 move up one stage, 3 opens the shell, and anything above 3 is left
        // alone.
        if (status < kShellClosing) return stage(status + 1, true);
        return status == kShellClosing ? reaction(HitReaction::ShellOpens) : CellHit{};
    case CoralSeed: {
        // Coral already lying in the cell is not added again, and the seed then leaves silently.
        const bool grows = !hasOverlay(cell, Coral);
        return CellHit{.reaction = HitReaction::SeedLeaves, .growCoral = grows, .sound = grows ? "coralnew" : std::string_view()};
    }
    case ElectricEel:
        return reaction(HitReaction::EelFlees);
    case JellyfishPink:
        return status == kPinkSplitting ? reaction(HitReaction::JellyfishSplits) : stage(kPinkSplitting, true);
    case JellyfishColor:
        // Starting at 0, three hits raise the status to 3 and the fourth removes the piece.
        return status < kColourLastStage ? stage(status + 1, true) : reaction(HitReaction::RemoveAsTarget);
    case IceBlock:
        if (status < PieceKinds::kThickIce || status > kThickestIce) return {};
        // Ice at 5 thins to 4 and then 3. The hit at 3 yields status 2 and turns it into an
        // overlay, so the flag tests the status before the hit.
        return CellHit{.reaction = HitReaction::IceThins, .status = status - 1,
                       .becomesOverlay = status == PieceKinds::kThickIce, .sound = "breakice_1"};
    case Dolphin: case FireStack:
        // Statuses 1 to 4 stand for the quarters, and one that is already hidden has nothing left
        // to uncover.
        return status >= 1 && status <= 4 && !piece.hidden ? reaction(HitReaction::QuarterUncovers) : CellHit{};
    case Venom:
        return CellHit{.reaction = HitReaction::RemoveAsTarget, .venomHit = true};
    case Octopus: {
        // Dizzy or not, a hit octopus sits out the turn and stops the venom.
        CellHit result{.skipTurn = true, .venomHit = true};
        if (status != kOctopusDizzy) {
            result.reaction = HitReaction::Stage;
            result.status = kOctopusDizzy;
        }
        return result;
    }
    default:
        return {};
    }
}

// The first `count` of the candidates, shuffled first when there are at least `shuffleFrom`.
std::vector<int> drawFirst(std::vector<int> candidates, size_t count, size_t shuffleFrom, RandomEngine& random) {
    // A list shorter than the threshold keeps its order and draws nothing from the random engine.
    if (candidates.size() >= shuffleFrom) random.shuffle(candidates);
    if (candidates.size() > count) candidates.resize(count);
    return candidates;
}

}  // namespace

CellHit ClearEffectRules::hit(const BoardState& board, int cell, std::unordered_set<int>& affected, bool direct) {
    if (!board.onGrid(cell)) {
        // A cell off the grid is still recorded, just like one on it, but the board is never
        // indexed with it.
        affected.insert(cell);
        return {};
    }
    return hit(board.cells[cell], cell, affected, direct);
}

CellHit ClearEffectRules::hit(const BoardCell& target, int cell, std::unordered_set<int>& affected, bool direct) {
    // The cell is marked before the other tests, so one that is empty or stopped by a door counts
    // as hit too. A later direct hit with the same set gets no reaction from it.
    if (!affected.insert(cell).second) return {};
    if (!target.exists || !target.mainPiece) return {};
    if (!direct && CellRules::hasClosedDoor(target)) return {};
    return pieceHit(target);
}

EelHit ClearEffectRules::eelHit(const BoardState& board, int cell, const std::vector<int>& chargedEelCells,
                                const std::vector<int>& eelHouseCells) {
    EelHit result;
    // The board is indexed without a check, so the cell must be on the grid.
    const std::vector<PieceRecord>& overlays = board.cells[cell].overlays;
    for (size_t i = 0; i < overlays.size(); ++i) {
        if (overlays[i].kind != ElectricEelHouse) continue;
        result.houseOverlay = static_cast<int>(i);
        // The charge is looked up only when a house lies under the eel; without one this stays
        // false.
        result.discharges = contains(chargedEelCells, cell);
        break;
    }
    // The first listed house is always taken. With none left the target stays -1 and the eel is
    // collected.
    if (!eelHouseCells.empty()) result.target = eelHouseCells.front();
    return result;
}

std::vector<int> ClearEffectRules::shellCandidates(const BoardState& board, const std::vector<int>& chargedEelCells) {
    std::vector<int> cells;
    for (const BoardCell& cell : board.cells) {
        if (!cell.exists || !cell.mainPiece || contains(chargedEelCells, cell.index)) continue;
        if (PieceKinds::isFish(cell.mainPiece->kind) && cell.mainPiece->status == Normal) cells.push_back(cell.index);
    }
    return cells;
}

std::vector<int> ClearEffectRules::shellTargets(const BoardState& board, const std::vector<int>& chargedEelCells,
                                                RandomEngine& random) {
    // With two to five candidates all are taken and the shuffle changes only their order; with
    // more it also decides which are left out.
    return drawFirst(shellCandidates(board, chargedEelCells), kShellFishCount, 2, random);
}

std::vector<int> ClearEffectRules::jellyfishCandidates(const BoardState& board, int cell) {
    std::vector<int> cells;
    for (GEOrientation side : {OrientationLeft, OrientationRight, OrientationDown, OrientationUp}) {
        const int next = board.neighbour(cell, side);
        if (!board.exists(next)) continue;
        const BoardCell& around = board.cells[next];
        // The empty cell is tested first because canFall refuses a cell without a piece. A fish
        // that is paralysed, behind a closed door or under seagrass is passed over.
        if (!around.mainPiece || (PieceKinds::isFish(around.mainPiece->kind) && canFall(around)))
            cells.push_back(next);
    }
    return cells;
}

std::vector<int> ClearEffectRules::jellyfishTargets(const BoardState& board, int cell, RandomEngine& random) {
    // One or two candidates are all taken in side order, so a draw matters only from three on.
    return drawFirst(jellyfishCandidates(board, cell), kJellyfishSplitCount, 3, random);
}

OverlayClear ClearEffectRules::overlayClear(const std::vector<PieceRecord>& overlays) {
    OverlayClear result;
    int way = -1;
    for (size_t i = 0; i < overlays.size(); ++i) {
        // If a cell held several snail ways, the last one would be kept.
        if (overlays[i].kind == SnailWay) way = static_cast<int>(i);
        if (overlays[i].kind == IceBlock) {
            result.ice = static_cast<int>(i);
            // Ice at status 2 loses a layer on each of two clears, reaching 0, and the third clear
            // removes it.
            result.iceRemoved = overlays[i].status <= 0;
            return result;   // the ice takes the clear; a snail way under it stays dark
        }
    }
    if (way >= 0 && overlays[way].status == kWayDark) result.lightsWay = way;
    return result;
}

// Unlike overlayClear, this does not stop at ice, so one sweep can count the ice and light the way
// beneath it. The indices refer to the list as passed in and ascend, so erasing from the front
// would shift the later ones.
OverlaySweep ClearEffectRules::sweepOverlays(const std::vector<PieceRecord>& overlays, bool withEelHouse) {
    OverlaySweep result;
    for (size_t i = 0; i < overlays.size(); ++i) {
        const int at = static_cast<int>(i);
        const PieceRecord& overlay = overlays[i];
        if (overlay.kind == IceBlock || overlay.kind == SeaGrass) result.counted.push_back(at);
        if (overlay.kind == ElectricEelHouse && withEelHouse) {
            result.counted.push_back(at);
            result.eelHouse = at;
        }
        if (overlay.kind == SnailWay && overlay.status == kWayDark) result.litWays.push_back(at);
    }
    return result;
}

bool ClearEffectRules::canFall(const BoardCell& target) {
    if (!target.exists || !target.mainPiece) return false;
    const PieceRecord& piece = *target.mainPiece;
    // A frozen fish can still fall; only Paralysis holds a fish in place. Other kinds must be
    // named here to be moved.
    const bool movable = PieceKinds::isFish(piece.kind) ? piece.status != Paralysis
                                                        : piece.kind == Hedgehog || piece.kind == CoralSeed ||
                                                              piece.kind == Numismatics || piece.kind == Butterfly ||
                                                              piece.kind == BlackPearl;
    return movable && !CellRules::hasClosedDoor(target) && !hasOverlay(target, SeaGrass);
}
