#pragma once
// The sign-in calendar's rules that need no drawing: where today stands in the 30-day cycle, how
// many days are signed, the popup's state and the price of making up missed days, all from the
// two stored dates and the server time.
#include <cstdint>

namespace sign_in_rules {

constexpr int64_t kDay = 86400;
constexpr int kCycleDays = 30;

enum class SignInState { Due, Signed, Missed };

struct SignInView {
    SignInState state = SignInState::Due;
    int todayIndex = 1;    // l: today's day in the cycle, from 1
    int signedCount = 0;   // n: days signed in the cycle
    // The make-up price in the missed state; one of the two is 0.
    unsigned fillCoins = 0;
    unsigned fillDiamonds = 0;
};

// The cycle that began at `begin` is over: 30 days or more have passed since its first day.
bool cycleOver(int64_t begin, int64_t now);

// A latest date without a begin date counts as no sign-in.
int64_t effectiveLatest(int64_t begin, int64_t latest);

SignInView view(int64_t begin, int64_t latest, int64_t now);

// Signing the next day: the latest date it stores and the cycle's first day after it.
struct NextSign {
    int64_t latest = 0;
    int64_t begin = 0;
    int day = 1;   // the day whose reward is granted
};
NextSign nextSign(int64_t begin, int64_t latest, int64_t now);

// The latest date a make-up stores: today's day of the cycle.
int64_t madeUpLatest(int64_t begin, int todayIndex);

}  // namespace sign_in_rules
