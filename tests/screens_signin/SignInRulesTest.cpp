// Where today stands in the sign-in cycle, from the two stored dates and the server time.
#include <gtest/gtest.h>

#include "screens/SignInRules.h"

namespace {

using namespace sign_in_rules;

// The integer division drops the part of a day, and multiplying back gives a whole number of days.
constexpr int64_t kD = 1800000000 / kDay * kDay;   // a UTC midnight, day 1 of the cycle
constexpr int64_t kNoon = kDay / 2;

TEST(SignInRulesTest, TheDatesAndTheClockGiveStateTodayAndSignedDaysAndThePrice) {
    struct Case {
        const char* name;
        int64_t begin, latest, now;
        SignInState state;
        int today, signedDays;
        unsigned coins, diamonds;
    };
    // The coin prices fit 200 times today's number (4 gives 800, 13 gives 2600) and the diamond
    // price twice it (14 gives 28), however many days were missed. In the last case the clock is 0
    // and kD is day 20833 counted from 0, so today comes out as -20833 + 1 = -20832 while the
    // state stays Due.
    const Case cases[] = {
        {"fresh", 0, 0, kD + kNoon, SignInState::Due, 1, 0, 0, 0},
        {"fresh without clock", 0, 0, 0, SignInState::Due, 1, 0, 0, 0},
        {"latest without begin", 0, kD - 5 * kDay, kD + kNoon, SignInState::Due, 1, 0, 0, 0},
        {"day 1 signed", kD, kD, kD + kNoon, SignInState::Signed, 1, 1, 0, 0},
        {"day 2 due", kD, kD, kD + kDay + kNoon, SignInState::Due, 2, 1, 0, 0},
        {"day 2 at its first second", kD, kD, kD + kDay, SignInState::Due, 2, 1, 0, 0},
        {"day 3 missed, day 4", kD, kD + kDay, kD + 3 * kDay + kNoon, SignInState::Missed, 4, 2, 800, 0},
        {"day 13 by coins", kD, kD, kD + 12 * kDay, SignInState::Missed, 13, 1, 2600, 0},
        {"day 14 by diamonds", kD, kD + 5 * kDay, kD + 13 * kDay + kNoon, SignInState::Missed, 14, 6, 0, 28},
        {"day 30 due", kD, kD + 28 * kDay, kD + 29 * kDay + kNoon, SignInState::Due, 30, 29, 0, 0},
        {"cycle without clock", kD, kD, 0, SignInState::Due, -20832, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A latest date without a begin date has to count as no signing at all, so it goes through
        // `effectiveLatest` before `view` sees it.
        const SignInView shown = view(c.begin, effectiveLatest(c.begin, c.latest), c.now);
        EXPECT_EQ(shown.state, c.state);
        EXPECT_EQ(shown.todayIndex, c.today);
        EXPECT_EQ(shown.signedCount, c.signedDays);
        EXPECT_EQ(shown.fillCoins, c.coins);
        EXPECT_EQ(shown.fillDiamonds, c.diamonds);
    }
}

TEST(SignInRulesTest, ACycleEndsThirtyDaysAfterItsFirstDay) {
    EXPECT_FALSE(cycleOver(0, kD));
    // The last second of day 30 still belongs to the cycle; the next one ends it. A begin date or
    // a clock of 0 does not end it.
    EXPECT_FALSE(cycleOver(kD, kD + 30 * kDay - 1));
    EXPECT_TRUE(cycleOver(kD, kD + 30 * kDay));
    EXPECT_FALSE(cycleOver(kD, 0));
}

TEST(SignInRulesTest, SigningStoresTheNextDayAndGrantsItsNumber) {
    struct Case {
        const char* name;
        int64_t begin, latest, now;
        int64_t storedLatest, storedBegin;
        int day;
    };
    const Case cases[] = {
        {"first", 0, 0, kD + kNoon, kD, kD, 1},
        {"latest without begin starts today", 0, kD - 5 * kDay, kD + kNoon, kD, kD, 1},
        {"day 2", kD, kD, kD + kDay + kNoon, kD + kDay, kD, 2},
        {"day 30", kD, kD + 28 * kDay, kD + 29 * kDay + kNoon, kD + 29 * kDay, kD, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the stored latest date as it is, so a latest date without a begin date must be
        // handled inside: it starts a new cycle today.
        const NextSign next = nextSign(c.begin, c.latest, c.now);
        EXPECT_EQ(next.latest, c.storedLatest);
        EXPECT_EQ(next.begin, c.storedBegin);
        EXPECT_EQ(next.day, c.day);
    }
    // Day 4 lies three days after the first, since the begin date itself is day 1.
    EXPECT_EQ(madeUpLatest(kD, 4), kD + 3 * kDay);
}

}  // namespace
