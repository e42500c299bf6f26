// The refill table: unweighted entries share what the weighted ones leave of 100.
#include <gtest/gtest.h>

#include <vector>

#include "level/file/GameUtils.h"

namespace {

// The share is what the positive weights leave of 100, divided by the number of unweighted
// entries: 30 and 10 leave 60, so two entries get 30 each. It stops at 0 when the weights exceed
// 100, and weights are not scaled up when they fall short.
TEST(RefillTableTest, UnweightedEntriesShareTheRest) {
    struct Case {
        const char* what;
        RefillWeights refill;
        std::vector<ElementType> types;
        std::vector<double> weights;
        std::vector<ElementType> colours;
    };
    const Case cases[] = {
        {"two unweighted share 60",
         {{FishRed, 30}, {FishGreen, 0}, {FishBlue, 0}, {SadFish, 10}},
         {FishRed, FishGreen, FishBlue, SadFish},
         {30, 30, 30, 10},
         {FishRed, FishGreen, FishBlue}},
        {"all weighted stay as written", {{FishRed, 10}, {FishBlue, 20}}, {FishRed, FishBlue}, {10, 20},
         {FishRed, FishBlue}},
        {"a negative weight counts as unweighted", {{FishRed, -5}, {FishGreen, 50}}, {FishRed, FishGreen}, {50, 50},
         {FishRed, FishGreen}},
        {"only non-colours",
         {{Hedgehog, 0}, {CoralSeed, 0}, {Numismatics, 0}, {ColorfulFish, 0}},
         {ColorfulFish, Hedgehog, CoralSeed, Numismatics},
         {25, 25, 25, 25},
         {}},
        {"weights past 100 leave no share", {{FishRed, 80}, {FishGreen, 50}, {FishBlue, 0}},
         {FishRed, FishGreen, FishBlue}, {80, 50, 0}, {FishRed, FishGreen, FishBlue}},
        {"empty", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RefillTable table = GameUtils::buildRefillTable(c.refill);
        // The types and weights are parallel lists in element order, so index i must mean the same
        // entry in both. SadFish and ColorfulFish can be refilled but are not level colours.
        EXPECT_EQ(table.refillTypes, c.types);
        EXPECT_EQ(table.refillWeights, c.weights);
        EXPECT_EQ(table.levelColours, c.colours);
    }
}

// A third of 100 has no exact binary form. A share computed in float would be off by about a
// millionth, far more than EXPECT_DOUBLE_EQ tolerates.
TEST(RefillTableTest, SharesAreComputedInDoublePrecision) {
    const RefillTable table = GameUtils::buildRefillTable({{FishRed, 0}, {FishGreen, 0}, {FishBlue, 0}});
    for (double weight : table.refillWeights) EXPECT_DOUBLE_EQ(weight, 100.0 / 3);
}

}  // namespace
