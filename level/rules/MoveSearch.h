#pragma once
// The move to hint: which swap the player could make next and the cells it lines up. Pure over
// the board's rule records and its walls, so the hint tick, the reshuffle check and the level
// simulator share one answer.
#include <map>
#include <set>
#include <vector>

#include "level/rules/BoardState.h"

struct MoveHint {
    int from = -1;         // the cell P whose piece moves
    int to = -1;           // its neighbour N
    std::set<int> cells;   // the cells to show: N and the pieces the move lines up with, or {P, N}

    bool found() const { return !cells.empty(); }
};

class MoveSearch {
public:
    // Visits the cells in index order and each one's neighbours right, up, left, down. A starfish
    // beside a colour fish that is not frozen, or two line or bomb fish, are taken at once; else
    // the swap lining up the most cells wins, the first found on a tie. Nothing when no swap does
    // anything. The armed Exchange lets the pieces it may move take part.
    static MoveHint find(const BoardState& board, const std::map<int, std::vector<int>>& barriers,
                         bool exchangeArmed);
};
