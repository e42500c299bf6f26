// The boss skill table: how many pieces one skill affects and how many moves lie between skills.
#include <gtest/gtest.h>

#include <cstdint>

#include "level/rules/Boss.h"

namespace {

TEST(BossAttackInfoTest, SkillTableByKindAndLevel) {
    struct Case {
        int kind;
        int level;
        int count;
        int period;
    };
    // The crab's count is half the level rounded up, and its period is 4 minus the level halved in
    // integer division: level 5 gives 3 and 4 - 2 = 2. The turtle halves level - 1 and starts from
    // 3, so level 4 gives 3 - 1 = 2. Kind 6 keeps a count of 1 at level 7, where the crab already
    // has 3 at level 5.
    const Case cases[] = {
        {1, 1, 1, 4},  {1, 5, 3, 2},  {1, 9, 5, 1},     // crab: the period bottoms out at 1
        {2, 2, 1, 3},  {2, 4, 2, 2},  {2, 5, 3, 1},
        {2, 0, 1, 3},                                    // turtle: (0 − 1) / 2 truncates to 0
        {3, 3, 2, 4},  {4, 4, 2, 3},  {4, 0, 1, 5},
        {5, 6, 3, 2},  {6, 7, 1, 1},  {6, 2, 1, 3},
        {7, 3, 3, 4},  {7, 0, 1, 5},
        {8, 1, 1, 5},  {8, 4, 2, 4},  {9, 0, 1, 5},  {9, 7, 3, 2},
        {10, 3, 2, 3}, {11, 12, 6, 1}, {11, 1, 1, 4},
        {1, -3, 1, 5},                                   // ceil(−1.5) = −1, raised to 1; 4 − (−3 / 2) = 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " level " << c.level);
        BossInfo boss;
        boss.bossKind = c.kind;
        boss.bossLevel = c.level;
        // 40 is not an expected value in the table, so a field that the call left unwritten would
        // fail the comparison.
        boss.skillCount = 40;
        boss.skillPeriod = 40;
        Boss::getAttackInfo(boss);
        EXPECT_EQ(boss.skillCount, c.count);
        EXPECT_EQ(boss.skillPeriod, c.period);
    }
}

TEST(BossAttackInfoTest, KindsWithoutATableKeepTheirValuesRaisedToOne) {
    struct Case {
        int kind;
        int count, period;
        int expectedCount, expectedPeriod;
    };
    // Kinds 0, 12 and -1 lie outside the table. The two values are raised independently, and only
    // when they are below 1.
    for (const Case c : {Case{0, 4, 2, 4, 2}, Case{0, 0, 0, 1, 1}, Case{12, -3, 0, 1, 1}, Case{-1, 2, 9, 2, 9}}) {
        BossInfo boss{c.kind, 8, 100, 0, c.count, c.period, 0};
        Boss::getAttackInfo(boss);
        EXPECT_EQ(boss.skillCount, c.expectedCount) << c.kind;
        EXPECT_EQ(boss.skillPeriod, c.expectedPeriod) << c.kind;
        // The hit points share the struct and must come through untouched.
        EXPECT_EQ(boss.hitPoints, 100);
    }
}

TEST(BossAttackInfoTest, ExtremeLevelsStayDefined) {
    for (int kind = 1; kind <= 11; ++kind) {
        // Formulas that subtract from or negate the level could overflow at these two limits,
        // which is undefined for signed integers. No exact result is expected here, just the lower
        // bound of 1.
        for (int32_t level : {INT32_MIN, INT32_MAX}) {
            // Count and period start at 0, so values left as they were would fail both checks.
            BossInfo boss{kind, level, 1, 0, 0, 0, 0};
            Boss::getAttackInfo(boss);
            EXPECT_GE(boss.skillCount, 1) << kind;
            EXPECT_GE(boss.skillPeriod, 1) << kind;
        }
    }
}

}  // namespace
