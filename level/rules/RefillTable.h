#pragma once
// What the refill draws new pieces from, as a level's properties give it.
#include <map>
#include <vector>

#include "level/rules/ElementType.h"

using RefillWeights = std::map<ElementType, double>;   // ascending type order

// What the refill draws from, once the unweighted entries have their share.
struct RefillTable {
    std::vector<ElementType> refillTypes;
    std::vector<double> refillWeights;
    std::vector<ElementType> levelColours;   // the colour fish among refillTypes
};
