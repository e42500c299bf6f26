#pragma once
// The arithmetic of lives, free of stores and clocks: how many of the five regenerating lives are
// back, how given lives eat into the wait for a full set, and the countdown text to the next life.
#include <string>

class LifeRules {
public:
    static constexpr int kMaxLives = 5;
    static constexpr int kNormalPeriod = 900;
    static constexpr int kFastPeriod = 450;
    // The full-lives time is never further ahead than five normal periods.
    static constexpr long kLongestWait = kMaxLives * kNormalPeriod;

    // Regenerating lives back with `secondsUntilFull` to wait and one life per `period` seconds:
    // all five when nothing is left to wait, never fewer than none.
    static int regeneratingLives(long secondsUntilFull, int period);

    struct Refill {
        long secondsUntilFull;   // the wait left once the given lives went in (0 or less: full)
        int livesLeftOver;       // given lives that the missing ones did not need
    };
    // Each given life takes one period off a wait that is still running; the rest are left over.
    // A count of 0 or less gives nothing and leaves nothing over.
    static Refill refill(long secondsUntilFull, int period, int count);

    // "mm:ss" up to the next life: the wait's remainder by the period, or a whole period when the
    // wait is a whole number of periods. Nothing left to wait reads "00:00".
    static std::string countdownText(long secondsUntilFull, int period);
};
