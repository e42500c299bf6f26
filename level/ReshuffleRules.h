#pragma once
// The reshuffle as a rule over the board: plant a run of three pieces of one kind on a line of
// usable cells, break it with one neighbour exchange so that one swap restores it, and deal the
// other movable pieces at random. Pure: the answer is the new arrangement, the scene moves the
// pieces.
#include <functional>
#include <vector>

#include "level/BoardState.h"
#include "level/ElementType.h"
#include "level/RandomEngine.h"

struct KindGroup {
    ElementType kind = Random;   // every hedgehog stage is one group
    std::vector<int> cells;      // in index order
};

struct Reshuffle {
    bool lost = false;             // no line triple or no kind of three: the level ends
    ElementType kind = Random;     // the planted kind
    std::vector<int> triple;       // the planted line, farthest cell first
    int broken = -1;               // the neighbour exchanged with a triple cell; −1 none
    // from[cell] = the cell whose piece (or emptiness) this cell holds now; unchanged cells keep
    // their own index.
    std::vector<int> from;
    // The cells whose pieces travel: the triple, the broken neighbour and the dealt cells.
    std::vector<int> moved;
    BoardState board;              // the board after the reshuffle
};

class ReshuffleRules {
public:
    // Draws after the first that may be tried when a draw leaves no move.
    static constexpr int kRedraws = 10;

    using MoveCheck = std::function<bool(const BoardState&)>;

    // A hedgehog or a colour fish not frozen, in a cell the player may pick.
    static bool isMovable(const BoardCell& cell);
    // Movable, or empty without a closed door: a cell a planted run may use.
    static bool isTripleCell(const BoardCell& cell);
    // Upward before rightward for each start cell, in index order; each farthest cell first.
    static std::vector<std::vector<int>> lineTriples(const BoardState& board);
    // By kind in ascending order; the cells in index order.
    static std::vector<KindGroup> kindGroups(const BoardState& board);
    static std::vector<int> movableCells(const BoardState& board);
    // The number of heads in `trials` fair coin flips, each one draw of `random`.
    static int binomialHalf(RandomEngine& random, int trials);

    // One draw: plant, complete, break and deal. Lost when nothing can be planted.
    static Reshuffle draw(const BoardState& board, RandomEngine& random);
    // Draws until one is accepted by `hasMove`, at most 1 + kRedraws times, each on the board as it
    // was; lost when none is. `hasMove` is asked right after its draw, before the next one.
    static Reshuffle reshuffle(const BoardState& board, RandomEngine& random, const MoveCheck& hasMove);
};
