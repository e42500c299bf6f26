#pragma once
// What the events page shows of each present, without drawing: which presents get a tab, how many
// steps a stepped present has reached, and the state of each step's row.
#include <cstdint>

#include "model/PresentType.h"

namespace event_steps {

// Types 1 to 5 only. A stepped present is open until every one of its steps is taken and no other
// bit is set; a single present while it is not taken.
bool presentOpen(int32_t type, unsigned rewarded);
// The stepped presents show a list of steps; the others one reward.
bool isStepList(int32_t type);

// The steps reached: by the days since joining (sign-in; none without the server clock or the
// join time) or by the diamonds spent.
int reachedSteps(PresentType type, int64_t serverTime, int64_t joinTime, unsigned usedDiamonds);

enum class StepState {
    Blank,        // the sign-in's step not reached yet: nothing at the right
    Unreached,    // "UNRealized"
    Taken,        // the tick with "Got"
    Claimable,    // the claim button
    NeedLinking,  // the sign-in without the server clock
};
StepState stepState(PresentType type, int step, int reached, unsigned rewarded, int64_t serverTime);

}  // namespace event_steps
