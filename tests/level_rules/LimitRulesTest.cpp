// The limit's arithmetic: spending, granting, the spent limit and the warning pulse.
#include <gtest/gtest.h>

#include "level/rules/LimitRules.h"

namespace {

// Counts `amount` `times` times from `state`, carrying the pulse as the scene would.
struct Counting {
    LimitState state;
    bool pulsing = false;
    int starts = 0;
    LimitCount last{};

    void count(float amount, int times = 1) {
        for (int n = 0; n < times; ++n) {
            last = LimitRules::count(state, amount, pulsing);
            state = last.state;
            if (last.pulse == LimitPulse::Start) ++starts;
            if (last.pulse != LimitPulse::Keep) pulsing = last.pulse == LimitPulse::Start;
        }
    }
};

TEST(LimitRulesTest, MovesLevelOfTwentyWarnsAtFiveAndIsSpentAtTwenty) {
    Counting run{{LimitMove, 20}};
    run.count(1, 14);
    EXPECT_EQ(run.last.shown, 6);
    EXPECT_FALSE(run.pulsing);
    run.count(1);
    EXPECT_EQ(run.last.shown, 5);
    EXPECT_TRUE(run.pulsing);
    EXPECT_EQ(run.starts, 1);
    run.count(1, 4);
    EXPECT_EQ(run.last.shown, 1);
    EXPECT_EQ(run.starts, 1);   // one start, then it keeps running
    EXPECT_EQ(run.state.endState, 0);
    run.count(1);
    EXPECT_EQ(run.last.shown, 0);
    EXPECT_TRUE(run.last.spentNow);
    EXPECT_EQ(run.state.endState, 1);
    EXPECT_FALSE(run.pulsing);
    EXPECT_EQ(run.state.movesUsed, 20);

    // Granting to a spent limit leaves it spent and shows what is left without a pulse.
    Counting granted = run;
    granted.count(-2);
    EXPECT_EQ(granted.state.limitValue, 22);
    EXPECT_EQ(granted.last.shown, 2);
    EXPECT_EQ(granted.state.endState, 1);
    EXPECT_FALSE(granted.pulsing);

    // The continue resets endState, then grants five: the warning starts again.
    run.state.endState = 0;
    run.count(-5);
    EXPECT_EQ(run.last.shown, 5);
    EXPECT_TRUE(run.pulsing);
    EXPECT_EQ(run.starts, 2);
}

TEST(LimitRulesTest, TimeLevelCountsSecondsByTheirCeiling) {
    Counting run{{LimitTime, 60}};
    run.count(1.0f / 60);
    EXPECT_EQ(run.last.shown, 60);
    run.count(1.0f / 60, 59);
    EXPECT_NEAR(run.state.elapsedTime, 1.0f, 1e-4f);
    run.state.elapsedTime = 51.99f;
    run.count(0.0f + 1e-6f);
    EXPECT_EQ(run.last.shown, 9);
    EXPECT_FALSE(run.pulsing);
    run.count(0.02f);
    EXPECT_EQ(run.last.shown, 8);
    EXPECT_TRUE(run.pulsing);
    run.state.elapsedTime = 59.5f;
    run.count(0.4f);
    EXPECT_EQ(run.last.shown, 1);
    EXPECT_FALSE(run.last.spentNow);
    run.count(0.1f);
    EXPECT_EQ(run.last.shown, 0);
    EXPECT_TRUE(run.last.spentNow);
    EXPECT_EQ(run.state.endState, 1);
    EXPECT_FALSE(run.pulsing);
    // Spent once: a further count changes nothing of the play state.
    run.count(1);
    EXPECT_FALSE(run.last.spentNow);
    EXPECT_EQ(run.state.endState, 1);
}

TEST(LimitRulesTest, ATimeExtraAboveTheWarningStopsThePulse) {
    Counting run{{LimitTime, 60, 0, 55.0f, 0}, true};
    run.count(-8);
    EXPECT_EQ(run.state.limitValue, 68);
    EXPECT_EQ(run.last.shown, 13);
    EXPECT_EQ(run.last.pulse, LimitPulse::Stop);
}

TEST(LimitRulesTest, SpendingTakesWholeMovesAndGrantsWholeUnits) {
    const LimitCount moves = LimitRules::count({LimitMove, 20, 3}, 1.7f, false);
    EXPECT_EQ(moves.state.movesUsed, 4);
    const LimitCount granted = LimitRules::count({LimitTime, 60}, -4.5f, false);
    EXPECT_EQ(granted.state.limitValue, 64);
    EXPECT_EQ(LimitRules::count({LimitMove, 20}, 0, false).state.limitValue, 20);
    // Won or in bonus time: spent moves show, but neither warn nor change the play state.
    const LimitCount bonus = LimitRules::count({LimitMove, 20, 17, 0, 3}, 1, false);
    EXPECT_EQ(bonus.shown, 2);
    EXPECT_EQ(bonus.pulse, LimitPulse::Keep);
    EXPECT_EQ(bonus.state.endState, 3);
    const LimitCount last = LimitRules::count({LimitMove, 20, 19, 0, 3}, 1, true);
    EXPECT_EQ(last.pulse, LimitPulse::Stop);
    EXPECT_FALSE(last.spentNow);
}

}  // namespace
