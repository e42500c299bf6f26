// The wheel's rules: the weights and the draw, the turn, the free-spin day.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "screens/LotteryRules.h"

namespace {

using namespace lottery_rules;

constexpr int64_t kMidnight = 1800000000 / kDay * kDay;

TEST(LotteryRulesTest, TheWeightsSumToOneAndTheHundredDiamondsComeAboutOncePerHundredSpins) {
    EXPECT_NEAR(std::accumulate(weights().begin(), weights().end(), 0.0), 1.0, 1e-12);
    // Seeds as the random device would give them: spread over the whole range.
    std::minstd_rand seeds(20240601);
    int diamonds = 0;
    constexpr int kSpins = 100000;
    for (int i = 0; i < kSpins; ++i) diamonds += drawSector(static_cast<uint32_t>(seeds())) == 11;
    EXPECT_NEAR(diamonds, kSpins / 100, kSpins / 1000);
}

TEST(LotteryRulesTest, ASeedPicksItsSectorByTheRunningSumOfTheWeights) {
    // The generator's first draw over 2147483646, against 0.03, 0.15, 0.27, ...
    const std::pair<uint32_t, unsigned> cases[] = {{1, 0},      {667, 0},    {1334, 0},   {1336, 1},   {4003, 1},
                                                   {9342, 2},   {13791, 3},  {16683, 4},  {18907, 5},  {22688, 6},
                                                   {27137, 7},  {31141, 8},  {36035, 9},  {41373, 10}, {44265, 11},
                                                   {2147483646, 11}};
    for (const auto& [seed, sector] : cases) EXPECT_EQ(drawSector(seed), sector) << seed;
}

TEST(LotteryRulesTest, TheTurnStopsTheSectorUnderThePointerAtSevenHundredTwentyDegreesASecond) {
    EXPECT_FLOAT_EQ(turnAngle(0), 3945);
    EXPECT_FLOAT_EQ(turnAngle(5), 3795);
    EXPECT_FLOAT_EQ(turnAngle(11), 3615);
    EXPECT_NEAR(turnSeconds(turnAngle(0)), 5.48, 0.01);
    EXPECT_NEAR(turnSeconds(turnAngle(11)), 5.02, 0.01);
}

TEST(LotteryRulesTest, TheFreeSpinIsDueAfterAWholeDayAndStoresTheLatestDayOfItsGrid) {
    EXPECT_FALSE(freeSpinDue(kMidnight, kMidnight + kDay));
    EXPECT_TRUE(freeSpinDue(kMidnight, kMidnight + kDay + 1));
    EXPECT_TRUE(freeSpinDue(0, kMidnight));

    struct Case {
        int64_t date, now, stored;
    };
    const Case cases[] = {
        {0, kMidnight + 3600, kMidnight},                              // never spun: today
        {kMidnight, kMidnight + kDay + 1, kMidnight + kDay},           // just after the next midnight
        {kMidnight, kMidnight + 2 * kDay, kMidnight + kDay},           // exactly midnight: the day before
        {kMidnight, kMidnight + 5 * kDay + 7200, kMidnight + 5 * kDay},
        {kMidnight + 600, kMidnight + 3 * kDay, kMidnight + 2 * kDay + 600},   // an off-grid date keeps its grid
    };
    for (const Case& c : cases) EXPECT_EQ(paidFreeSpinDate(c.date, c.now), c.stored) << c.now - c.date;
}

}  // namespace
