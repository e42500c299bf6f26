#pragma once
// Where the snails crawl after a fall: each snail along its way over the lit tiles directly ahead,
// stopping in front of a butterfly and short of another snail's goal. A pure plan; the scene runs
// the cloth over the cells and collects what it passes.
#include <vector>

#include "level/rules/BoardState.h"

struct SnailPlan {
    int snail = 0;            // the snail's cell
    bool fast = false;        // ignores dark tiles and closed doors
    int way = 0;              // index into the snail ways
    std::vector<int> cells;   // the cells it passes, in order; the last is where it stops
    bool reachesEnd = false;  // collected at the way's end and reborn at its begin cell

    bool operator==(const SnailPlan&) const = default;
};

class SnailRules {
public:
    static constexpr int kFast = 1;
    static constexpr int kLit = 1;

    // The snails that move, planned in cell index order. Snails behind a closed door stay.
    static std::vector<SnailPlan> plan(const BoardState& board, const std::vector<std::vector<int>>& snailWays);

    // The first lit snail-way tile of a cell, −1 none.
    static int litTile(const BoardCell& cell);
};
