#pragma once
// What the player may pick and swap on the board, and which cell a point falls in: pure rules
// over the board model, shared by the touch handlers, the hint search and the fall.
#include <map>
#include <vector>

#include "level/rules/BoardState.h"
#include "level/rules/ElementType.h"

class CellRules {
public:
    // Colour fish, hedgehogs, coins, butterflies and black pearls.
    static bool isCanMoveByPlayer(ElementType kind);
    // Pieces that only the armed Exchange may move.
    static bool isCanForceMove(ElementType kind);
    static bool isClosedDoor(const PieceRecord& overlay) { return overlay.kind == Door && overlay.status == 0; }
    static bool hasClosedDoor(const BoardCell& cell);
    // The player may pick the cell's piece.
    static bool isEnabled(const BoardCell& cell, bool exchangeArmed);
    // No wall listed between the two cells, on either side.
    static bool isCanSwap(const std::map<int, std::vector<int>>& barriers, int a, int b);
    // The cell under a point of the board layers (a point on a cell's upper or right edge belongs
    // to it); −1 beyond the last cell. The column is not limited to the board's width: callers
    // test the board's rectangle first.
    static int blockIndex(float x, float y, float cellSide, int columns, int cellCount);
};
