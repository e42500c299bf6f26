#pragma once
// What every after-fall pass does to the colour fish before the board's own turn: snow freezes,
// coral heals and keeps a double multiple, and elsewhere a multiple lasts only through the move
// that raised it. Pure over the board; the scene applies the changes with their animations.
#include <cstdint>
#include <set>
#include <vector>

#include "level/rules/BoardState.h"

struct FishChange {
    int cell = -1;
    bool freeze = false;    // snow: the fish turns Frozen, with its animation
    bool heal = false;      // coral: a sad fish recovers
    int32_t multiple = 0;   // the fish's multiple after the pass
};

class AfterFallRules {
public:
    // The fish that change, in cell order. `raisedIds` are the pieces whose multiple a clear
    // raised during this move; they keep it.
    static std::vector<FishChange> multiplesAndFrost(const BoardState& board, const std::set<int32_t>& raisedIds);
};
