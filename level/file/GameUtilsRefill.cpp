/*
 * Completes the refill weights in two passes, first summing the positive ones, then filling the
 * gaps: weights 40, 0 and 0 become 40, 30 and 30.
 */
#include <algorithm>

#include "level/file/GameUtils.h"

RefillTable GameUtils::buildRefillTable(const RefillWeights& refill) {
    double positive = 0;
    int unweighted = 0;
    for (const auto& [type, weight] : refill) {
        if (weight > 0) {
            positive += weight;
        } else {
            ++unweighted;
        }
    }
    // Positive weights may already pass 100; a negative share would make the draw meaningless.
    const double share = unweighted > 0 ? std::max(0.0, 100.0 - positive) / unweighted : 0.0;

    RefillTable table;
    for (const auto& [type, weight] : refill) {
        table.refillTypes.push_back(type);
        table.refillWeights.push_back(weight > 0 ? weight : share);
        // Relies on the colour fish standing together in ElementType, from FishRed to FishWhite.
        if (type >= FishRed && type <= FishWhite) table.levelColours.push_back(type);
    }
    return table;
}
