// The pond's pure rules: the weight a batch reaches, when it may be fed or harvested, the pond's
// capacity by player level and the fish look of a weight.
#include <gtest/gtest.h>

#include "model/FishingRules.h"

namespace {

using FishingRules::Pond;
constexpr int64_t kDay = FishingRules::kDaySeconds;
constexpr int64_t kPut = 1773100800;

TEST(FishingRulesTest, WeightCountsFedAndUnfedDaysUpToSix) {
    struct Case {
        unsigned fry, feedDays;
        int64_t secondsSincePut;
        unsigned total;
    };
    const Case cases[] = {
        {10, 0, 2 * kDay, 400},          // never fed, two whole days
        {10, 6, 7 * kDay, 2000},         // the best harvest
        {10, 6, 30 * kDay, 2000},        // waiting longer adds nothing
        {10, 0, 30 * kDay, 800},         // six unfed days at most
        {10, 3, 3 * kDay + 10, 1100},    // fed every day so far
        {10, 1, 5 * kDay, 900},          // one fed, four unfed
        {10, 9, 2 * kDay, 2000},         // a damaged count is held to six
        {5, 1, -kDay, 250},              // a clock before the put day counts no unfed day
        {10, 0, kDay - 1, 200},          // the first pond day has not passed
    };
    for (const Case& c : cases) {
        const Pond pond{c.fry, kPut, 0, c.feedDays};
        EXPECT_EQ(FishingRules::totalWeight(pond, kPut + c.secondsSincePut), c.total)
            << c.fry << " fry, " << c.feedDays << " feedings, " << c.secondsSincePut << " s";
    }
    EXPECT_EQ(FishingRules::weightPerFish(Pond{10, 0, 0, 3}, kPut), 0u);   // empty pond
}

TEST(FishingRulesTest, FeedingAndHarvestWaitForWholePondDays) {
    const Pond fresh{10, kPut, 0, 0};
    EXPECT_FALSE(FishingRules::canPut(fresh, kPut));
    EXPECT_TRUE(FishingRules::canPut(Pond{}, kPut));
    EXPECT_FALSE(FishingRules::canPut(Pond{}, 0));

    EXPECT_TRUE(FishingRules::canFeed(fresh, kPut + 5));
    EXPECT_FALSE(FishingRules::canFeed(fresh, 0));
    EXPECT_FALSE(FishingRules::canFeed(Pond{}, kPut));
    EXPECT_FALSE(FishingRules::canFeed(Pond{10, kPut, kPut + 5 * kDay, 6}, kPut + 9 * kDay));

    // A feeding stores the start of its pond day: the next is allowed one second after that day.
    const int64_t now = kPut + 2 * kDay + 700;
    const int64_t fedAt = FishingRules::pondDayStart(fresh, now);
    EXPECT_EQ(fedAt, kPut + 2 * kDay);
    const Pond fed{10, kPut, fedAt, 1};
    EXPECT_FALSE(FishingRules::canFeed(fed, fedAt + kDay));
    EXPECT_TRUE(FishingRules::canFeed(fed, fedAt + kDay + 1));

    EXPECT_FALSE(FishingRules::canHarvest(fresh, kPut + kDay));
    EXPECT_TRUE(FishingRules::canHarvest(fresh, kPut + kDay + 1));
    EXPECT_FALSE(FishingRules::canHarvest(fed, fedAt + kDay));   // same pond day as the feeding
    EXPECT_TRUE(FishingRules::canHarvest(fed, fedAt + kDay + 1));
    EXPECT_FALSE(FishingRules::canHarvest(Pond{}, kPut + 9 * kDay));
    EXPECT_FALSE(FishingRules::canHarvest(fresh, 0));
}

TEST(FishingRulesTest, CapacityGrowsWithPlayerLevel) {
    const std::pair<int, unsigned> cases[] = {{1, 10}, {5, 10}, {6, 12}, {10, 12}, {11, 15}, {20, 15}, {21, 20}, {99, 20}};
    for (const auto& [level, capacity] : cases) EXPECT_EQ(FishingRules::capacity(level), capacity) << level;
}

TEST(FishingRulesTest, FishLookFollowsFedWeightWithinSevenLooks) {
    const std::pair<unsigned, int> cases[] = {{0, 0}, {20, 0}, {49, 0}, {50, 1}, {110, 3}, {200, 6}, {220, 6}};
    for (const auto& [weight, look] : cases) EXPECT_EQ(FishingRules::fishLook(weight), look) << weight;
}

}  // namespace
