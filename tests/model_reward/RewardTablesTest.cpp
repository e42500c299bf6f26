/*
 * Pins down the reward amounts and the rules around them: what a level result pays, what each
 * fixed table holds and how the random task reward is drawn. The fixed tables are compared as
 * whole maps, with an empty map standing for arguments outside them. For the draw, the random
 * source is replaced, so that raw numbers chosen here decide the item.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "common/RandomDevice.h"
#include "model/Reward.h"

namespace {

// One level result: the stars reached, the best before it and what must be paid for the
// difference.
struct LevelResultCase {
    unsigned stars;
    int previousStars;
    int exp;
    int fragments;
};

// Pay is the new total less the total already earned. Experience totals are 60, 80 and 100,
// fragments 6, 9 and 15, so three stars over one pay 100 - 60 = 40 and 15 - 6 = 9. Without a gain
// in stars nothing is paid. Read as unsigned, -1 is 4294967295 and so beats any result.
TEST(RewardLevelResult, PaysOnlyTheStarsAboveTheBestBefore) {
    const std::vector<LevelResultCase> cases = {
        {1, 0, 60, 6},  {2, 0, 80, 9},  {3, 0, 100, 15},   // first passes
        {2, 1, 20, 3},  {3, 1, 40, 9},  {3, 2, 20, 6},     // improvements; halves rounded down
        {0, 0, 0, 0},   {2, 2, 0, 0},   {1, 3, 0, 0},      // no improvement
        {2, -1, 0, 0},  {3, INT32_MIN, 0, 0},              // negative best compares as a huge number
        {4, 0, 0, 0},   {4, 1, 0, 0},   {7, 3, 0, 0},      // stars off the table never take anything back
    };
    for (const LevelResultCase& c : cases) {
        // Adds the row to the failure message, since the two checks alone do not tell which case
        // they belong to.
        SCOPED_TRACE(testing::Message() << c.stars << " stars over " << c.previousStars);
        EXPECT_EQ(Reward::levelPassedExp(c.stars, c.previousStars), c.exp);
        EXPECT_EQ(Reward::levelPassedFragment(c.stars, c.previousStars), c.fragments);
    }
}

// The actual value is worked out while the table is being built, so all the calls have run before
// the first comparison.
struct TableCase {
    const char* what;
    RewardMap actual;
    RewardMap expected;
};

// Whole maps are compared, so an extra item fails as much as a missing one or a wrong count. The
// task present ignores its step: 0 and 9 give the same.
TEST(RewardTables, GiveTheFixedRewards) {
    const std::vector<TableCase> cases = {
        {"low chest", Reward::levelSection(LowGrade), {{Coin, 2000}}},
        {"middle chest", Reward::levelSection(MiddleGrade), {{Fragment, 50}}},
        {"high chest", Reward::levelSection(HighGrade), {{Diamond, 30}}},
        {"rate task", Reward::task(RateTask), {{Diamond, 30}}},
        {"share task", Reward::task(ShareTask), {{Diamond, 30}}},
        {"magic task", Reward::task(MagicTask), {{Coin, 300}}},
        {"invite task", Reward::task(InviteTask), {{Coin, 300}}},
        {"one star", Reward::achievement(OneStar), {{Coin, 1000}}},
        {"two stars", Reward::achievement(TwoStars), {{Coin, 3000}}},
        {"three stars", Reward::achievement(ThreeStars), {{Diamond, 50}}},
        {"put fry", Reward::newbieTask(PutFry), {{Food, 20}}},
        {"play training", Reward::newbieTask(PlayTraining), {{Coin, 1500}}},
        {"pass level 15", Reward::newbieTask(PassLevel15), {{Fragment, 30}}},
        {"first achievement", Reward::newbieTask(FirstAchievement), {{Coin, 3000}}},
        {"pass level 30", Reward::newbieTask(PassLevel30), {{Double, 1}}},
        {"upgrade role", Reward::newbieTask(UpgradeRole), {{Fragment, 80}}},
        {"harvest fish", Reward::newbieTask(HarvestFish), {{Diamond, 30}, {Food, 30}}},
        {"sign present first", Reward::present(SignPresent, 0), {{Power1, 3}}},
        {"sign present 4", Reward::present(SignPresent, 4), {{Coin, 3000}, {Food, 60}}},
        {"sign present last", Reward::present(SignPresent, 6), {{Coin, 5000}, {Fragment, 100}}},
        {"task present", Reward::present(TaskPresent, 0), {{Coin, 2000}, {Power3, 1}}},
        {"task present any step", Reward::present(TaskPresent, 9), {{Coin, 2000}, {Power3, 1}}},
        {"achievement present", Reward::present(AchievementPresent, 0), {{Diamond, 30}, {Power5, 1}}},
        {"recharge present", Reward::present(RechargePresent, 0), {{Fragment, 30}, {Food, 60}, {Power5, 1}}},
        {"cost present first", Reward::present(CostPresent, 0), {{Coin, 500}}},
        {"cost present 3", Reward::present(CostPresent, 3), {{Anchor, 1}, {Net, 1}, {Reset, 1}}},
        {"cost present 4", Reward::present(CostPresent, 4), {{Step, 1}, {Time, 1}, {Double, 1}}},
        {"cost present last", Reward::present(CostPresent, 5), {{Coin, 5000}, {Fragment, 100}, {Food, 180}}},
        {"day 1", Reward::checkIn(1), {{Coin, 500}}},
        {"day 10", Reward::checkIn(10), {{Anchor, 1}}},
        {"day 11", Reward::checkIn(11), {{Coin, 2500}}},
        {"day 21", Reward::checkIn(21), {{Double, 1}}},
        {"day 29", Reward::checkIn(29), {{Coin, 7500}}},
        {"day 30", Reward::checkIn(30), {{Fragment, 200}}},
        {"sector 0", Reward::lottery(0), {{Coin, 8000}}},
        {"sector 5 spins again", Reward::lottery(5), {{None, 1}}},
        {"sector 6", Reward::lottery(6), {{Coin, 3000}}},
        {"sector 11", Reward::lottery(11), {{Diamond, 100}}},
    };
    for (const TableCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
    // The invitation reward is a bare number, not a map of items.
    EXPECT_EQ(Reward::invitation(), 50u);
}

// Tables do not share a first index: calendar days run from 1 to 30, sectors from 0 to 11, sign
// present steps from 0 to 6 and cost present steps from 0 to 5. An empty map differs from sector
// 5, which holds one None and means another spin.
TEST(RewardTables, ArgumentsOutsideATableGiveNoReward) {
    const std::vector<TableCase> cases = {
        {"day 0", Reward::checkIn(0), {}},
        {"day 31", Reward::checkIn(31), {}},
        {"sector 12", Reward::lottery(12), {}},
        {"grade 3", Reward::levelSection(static_cast<StarSectionGrade>(3)), {}},
        {"grade -1", Reward::levelSection(static_cast<StarSectionGrade>(-1)), {}},
        {"achievement level 0", Reward::achievement(static_cast<AchievementLevel>(0)), {}},
        {"beginner task 8", Reward::newbieTask(static_cast<NewbieTaskType>(8)), {}},
        {"sign present step 7", Reward::present(SignPresent, 7), {}},
        {"cost present step 6", Reward::present(CostPresent, 6), {}},
        {"present kind 6", Reward::present(static_cast<PresentType>(6), 0), {}},
    };
    for (const TableCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(RewardTables, EveryCalendarDayAndSectorHoldsOneItem) {
    for (unsigned day = 1; day <= 30; ++day) {
        const RewardMap reward = Reward::checkIn(day);
        // ASSERT, because begin() of an empty map must not be dereferenced in the lines after it.
        ASSERT_EQ(reward.size(), 1u) << "day " << day;
        EXPECT_NE(reward.begin()->first, None) << "day " << day;
        EXPECT_GT(reward.begin()->second, 0u) << "day " << day;
    }
    for (unsigned sector = 0; sector < 12; ++sector) {
        const RewardMap prize = Reward::lottery(sector);
        ASSERT_EQ(prize.size(), 1u) << "sector " << sector;
        // Compares two truth values, so it fails both when sector 5 holds an item and when another
        // sector holds None.
        EXPECT_EQ(prize.begin()->first == None, sector == 5) << "sector " << sector;
    }
}

class RewardsTaskDraw : public testing::Test {
protected:
    // Takes the test's source out again. One of them refers to a local variable of its test and
    // must not be called after that test has ended.
    void TearDown() override { RandomDevice::setSource(nullptr); }
};

TEST_F(RewardsTaskDraw, GivesOneOfTheSixItemsWithEveryItemReachable) {
    const std::set<PropsType> allowed = {Power3, Anchor, Net, Magic, Exchange, Reset};
    std::set<PropsType> seen;
    uint32_t raw = 0;
    // Captured by reference, so assigning raw in the loop decides the next draw without setting a
    // new source.
    RandomDevice::setSource([&raw] { return raw; });
    // Raw 0 and 2147483647 both become seed 1; the top of the range wraps too.
    std::vector<uint32_t> raws = {0, 2147483647u, 2147483646u, 4294967295u};
    // Adds 300 fixed, spread-out values up to 2375700. The run is the same each time, so whether
    // all six items turn up does not depend on luck.
    for (uint32_t r = 1; r <= 300; ++r) raws.push_back(r * 7919u);
    for (uint32_t r : raws) {
        raw = r;
        const RewardMap reward = Reward::task(RewardsTask);
        ASSERT_EQ(reward.size(), 1u) << "raw " << r;
        EXPECT_TRUE(allowed.count(reward.begin()->first)) << "raw " << r << " gave " << reward.begin()->first;
        EXPECT_EQ(reward.begin()->second, 1u);
        seen.insert(reward.begin()->first);
    }
    // The loop shows that no other item appears; equal sets show that none of the six is left out.
    EXPECT_EQ(seen, allowed);
}

// Two draws in a row from the same raw number must match, so each draw starts from its seed and
// does not carry on from the one before.
TEST_F(RewardsTaskDraw, TheSameSeedDrawsTheSameItem) {
    RandomDevice::setSource([] { return 123456789u; });
    const RewardMap first = Reward::task(RewardsTask);
    EXPECT_EQ(Reward::task(RewardsTask), first);
    RandomDevice::setSource([] { return 0u; });
    const RewardMap zero = Reward::task(RewardsTask);
    RandomDevice::setSource([] { return 1u; });
    EXPECT_EQ(Reward::task(RewardsTask), zero) << "a zero seed stands for 1";
}

}  // namespace
