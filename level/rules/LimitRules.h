#pragma once
// The arithmetic of the level's limit: what a count spends or grants, what is left, when the limit
// is spent and whether the warning pulse runs. The scene shows the outcome.
#include "level/rules/ElementType.h"

struct LimitState {
    GameLimitType limitType = LimitMove;
    int limitValue = 0;      // moves or seconds granted so far
    int movesUsed = 0;
    float elapsedTime = 0;   // seconds
    int endState = 0;        // 0 playing, 1 limit spent, 2 won, 3 bonus time

    bool operator==(const LimitState&) const = default;
};

enum class LimitPulse { Keep, Start, Stop };

struct LimitCount {
    LimitState state;
    int shown = 0;           // what the label shows: what is left, never below 0
    bool spentNow = false;   // this count moved endState from 0 to 1
    LimitPulse pulse = LimitPulse::Keep;
};

class LimitRules {
public:
    static constexpr int kMoveWarning = 5;
    static constexpr int kTimeWarning = 8;

    // Moves: granted − used; seconds: the ceiling of granted − elapsed.
    static int left(const LimitState& state);
    // A positive amount spends, zero or less grants −amount; `pulsing` is whether the warning
    // pulse runs now.
    static LimitCount count(const LimitState& state, float amount, bool pulsing);
};
