/*
 * Answers what the player may pick up or swap and which cell a point lies in, from the arguments
 * alone. Picking looks at the piece's kind first, then its status, then the overlays covering it.
 * Swapping looks only at the walls between two cells, so both cells still need their own check.
 */
#include "level/rules/CellRules.h"

#include <algorithm>
#include <cmath>

#include "level/rules/PieceKinds.h"

bool CellRules::isCanMoveByPlayer(ElementType kind) {
    return PieceKinds::isFish(kind) || kind == Hedgehog || kind == Numismatics || kind == Butterfly ||
           kind == BlackPearl;
}

bool CellRules::isCanForceMove(ElementType kind) {
    switch (kind) {
    case Shark: case HermitCrab: case Shell: case CoralSeed: case TortoiseEgg: case Venom: case Jellyfish:
    case JellyfishPink: case JellyfishColor:
        return true;
    default:
        return false;
    }
}

bool CellRules::hasClosedDoor(const BoardCell& cell) {
    return std::any_of(cell.overlays.begin(), cell.overlays.end(), isClosedDoor);
}

bool CellRules::isEnabled(const BoardCell& cell, bool exchangeArmed) {
    if (!cell.exists || !cell.mainPiece) return false;
    const PieceRecord& piece = *cell.mainPiece;
    if (!isCanMoveByPlayer(piece.kind) && !(exchangeArmed && isCanForceMove(piece.kind))) return false;
    if (PieceKinds::isFish(piece.kind) && piece.status == Paralysis) return false;
    // These overlays block the pick even when the exchange is armed.
    return std::none_of(cell.overlays.begin(), cell.overlays.end(), [](const PieceRecord& overlay) {
        return overlay.kind == SnowBlock || overlay.kind == SeaGrass || isClosedDoor(overlay);
    });
}

bool CellRules::isCanSwap(const std::map<int, std::vector<int>>& barriers, int a, int b) {
    // A wall may be listed under just one of its two cells, so the lookup runs in both directions.
    const auto lists = [&barriers](int cell, int other) {
        const auto found = barriers.find(cell);
        return found != barriers.end() && std::find(found->second.begin(), found->second.end(), other) != found->second.end();
    };
    return !lists(a, b) && !lists(b, a);
}

int CellRules::blockIndex(float x, float y, float cellSide, int columns, int cellCount) {
    // With a side of 80, y = 80 gives ceil(1) - 1 = 0 and y = 81 gives 1. At y = 0 or below the
    // result would be negative, and max brings it back to row 0.
    const float row = std::max(std::ceil(y / cellSide) - 1, 0.0f);
    const float col = std::max(std::ceil(x / cellSide) - 1, 0.0f);
    const float index = static_cast<float>(columns) * row + col;
    // Compared before the cast, so a point far off the board cannot overflow it.
    return index < static_cast<float>(cellCount) ? static_cast<int>(index) : -1;
}
