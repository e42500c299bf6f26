#pragma once
// Electric eels that moved during a move discharge once: their light goes out and every colour
// fish around them is paralysed.
#include <vector>

#include "level/rules/BoardState.h"

struct EelDischarge {
    std::vector<int> eels;   // the listed cells that still hold an eel
    std::vector<int> fish;   // colour fish to paralyse, each once, in the order they are met

    bool operator==(const EelDischarge&) const = default;
};

class EelArrivalRules {
public:
    static EelDischarge discharge(const BoardState& board, const std::vector<int>& chargedEelCells);
};
