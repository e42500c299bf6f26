#pragma once
// The 2 × 2 dolphins and fire stacks: when one is complete (no cell still shows its own quarter),
// which of its cells still hold their own quarter, and what its release reaches on the board.
// Pure rules over the board; the scene plays the effects.
#include <array>
#include <vector>

#include "engine/core/Geometry.h"
#include "level/rules/BoardState.h"

struct BigPieceCells {
    ElementType kind = Dolphin;
    std::array<int, 4> cells{};   // top-left, top-right, bottom-left, bottom-right

    bool operator==(const BigPieceCells&) const = default;
};

class BigPieceRules {
public:
    // The cell holds the quarter of that corner (0 top-left … 3 bottom-right), shown or hidden.
    static bool holdsOwnQuarter(const BoardState& board, const BigPieceCells& piece, int corner);
    // Every corner counts as hidden once its quarter is hidden or gone from its cell (an eel may
    // have swum in and destroyed it).
    static bool isComplete(const BoardState& board, const BigPieceCells& piece);
    // The indices into `pieces` of the complete ones.
    static std::vector<size_t> completePieces(const BoardState& board, const std::vector<BigPieceCells>& pieces);

    // The cells the fire strikes: any ice, lying over the cell or filling it, in index order.
    static std::vector<int> fireStrikeCells(const BoardState& board);
    // The paralysed colour fish the dolphin frees, in index order.
    static std::vector<int> paralysedFish(const BoardState& board);
    // The clockwise turn, in degrees, of a fireball drawn pointing right that flies from `from` to `to`.
    static float fireballRotation(engine::Vec2 from, engine::Vec2 to);
};
