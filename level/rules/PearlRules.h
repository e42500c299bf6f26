#pragma once
// What happens to the black pearls that reach the bottom row: collected over a collector, kept on
// a channel entrance (they drop through it), gone anywhere else.
#include <vector>

#include "level/rules/BoardState.h"

struct PearlLeaving {
    int cell = 0;
    bool collected = false;   // over a collector column: counted with base score 20

    bool operator==(const PearlLeaving&) const = default;
};

class PearlRules {
public:
    static constexpr int kCollectScore = 20;

    // The pearls of the bottom row that leave, in column order.
    static std::vector<PearlLeaving> leaving(const BoardState& board, const std::vector<int>& collectorColumns);
    // The count of pearls on the board after one left; never below 0, or the refill would make
    // two pearls at once to make up for it.
    static int afterLeaving(int pearlsOnBoard) { return pearlsOnBoard > 0 ? pearlsOnBoard - 1 : 0; }
};
