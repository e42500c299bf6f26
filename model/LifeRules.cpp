/*
 * Pure arithmetic on a wait and a period, both in seconds.
 */
#include "model/LifeRules.h"

#include <algorithm>

#include "engine/core/Format.h"

int LifeRules::regeneratingLives(long secondsUntilFull, int period) {
    if (secondsUntilFull <= 0) return kMaxLives;
    // Guards the division below.
    if (period <= 0) return 0;
    // A wait set under the normal period can hold more than five fast periods.
    const long missing = (secondsUntilFull + period - 1) / period;
    // The division rounds up: 901 s at period 900 means two missing, three back. At period 450,
    // 4500 s would mean ten missing, so the cap keeps the result at zero.
    return kMaxLives - static_cast<int>(std::min<long>(missing, kMaxLives));
}

LifeRules::Refill LifeRules::refill(long secondsUntilFull, int period, int count) {
    Refill result{secondsUntilFull, std::max(count, 0)};
    if (period <= 0) return result;
    // The last step may overshoot below zero, which still reads as full.
    while (result.livesLeftOver > 0 && result.secondsUntilFull > 0) {
        result.secondsUntilFull -= period;
        --result.livesLeftOver;
    }
    return result;
}

std::string LifeRules::countdownText(long secondsUntilFull, int period) {
    long t = 0;
    if (secondsUntilFull > 0 && period > 0) {
        // 1000 s at period 900 leaves 100, shown as "01:40"; 1800 leaves 0 and shows "15:00".
        t = secondsUntilFull % period;
        if (t == 0) t = period;
    }
    return engine::format("%s%d:%s%d", t < 600 ? "0" : "", static_cast<int>(t / 60), t % 60 < 10 ? "0" : "",
                          static_cast<int>(t % 60));
}
