/*
 * Works on a copy of the state, so the caller must store the returned one for the next count to
 * build on.
 */
#include "level/rules/LimitRules.h"

#include <cmath>

int LimitRules::left(const LimitState& state) {
    if (state.limitType == LimitMove) return state.limitValue - state.movesUsed;
    // Rounded up: 30 seconds granted and 27.5 elapsed leave 3, and 0 is reached only when the full
    // time has run.
    return static_cast<int>(std::ceil(static_cast<float>(state.limitValue) - state.elapsedTime));
}

LimitCount LimitRules::count(const LimitState& state, float amount, bool pulsing) {
    LimitCount out;
    out.state = state;
    LimitState& next = out.state;
    // An amount of −5 turns a limit of 20 into 25.
    if (amount <= 0) next.limitValue = static_cast<int>(static_cast<float>(next.limitValue) - amount);
    else if (next.limitType == LimitMove) next.movesUsed = static_cast<int>(static_cast<float>(next.movesUsed) + amount);
    else next.elapsedTime += amount;

    const int left = LimitRules::left(next);
    if (left < 1) {
        // Only a level still playing changes, so further counts do not report the limit spent
        // again and a won level stays won.
        out.spentNow = next.endState == 0;
        if (out.spentNow) next.endState = 1;
        // No warning beside a spent limit, whatever the play state.
        out.pulse = pulsing ? LimitPulse::Stop : LimitPulse::Keep;
        return out;
    }
    out.shown = left;
    if (next.endState != 0) return out;
    const int warning = next.limitType == LimitMove ? kMoveWarning : kTimeWarning;
    if (left > warning) out.pulse = pulsing ? LimitPulse::Stop : LimitPulse::Keep;
    else out.pulse = pulsing ? LimitPulse::Keep : LimitPulse::Start;
    return out;
}
