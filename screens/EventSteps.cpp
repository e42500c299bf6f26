/*
 * Decides from plain numbers which presents are open and what each step shows, without reading or
 * changing any stored state.
 */
#include "screens/EventSteps.h"

#include "model/PresentSteps.h"

namespace event_steps {

bool isStepList(int32_t type) { return type == SignPresent || type == CostPresent; }

bool presentOpen(int32_t type, unsigned rewarded) {
    if (type < SignPresent || type > CostPresent) return false;
    if (!isStepList(type)) return rewarded == 0;
    // One bit per step: seven steps give (1 << 7) − 1 = 127, and the present closes when all are
    // set.
    const unsigned all = (1u << presentStepCount(static_cast<PresentType>(type))) - 1;
    return rewarded != all;
}

int reachedSteps(PresentType type, int64_t serverTime, int64_t joinTime, unsigned usedDiamonds) {
    return type == SignPresent ? signStepsOpen(serverTime, joinTime) : costStepsOpen(usedDiamonds);
}

StepState stepState(PresentType type, int step, int reached, unsigned rewarded, int64_t serverTime) {
    // With no sign-in day reached, rows still pass on, so taken steps keep their mark and the rest
    // can ask for linking.
    const bool signWithoutDays = type == SignPresent && reached == 0;
    if (step >= reached && !signWithoutDays) return type == CostPresent ? StepState::Unreached : StepState::Blank;
    if (step >= 0 && step < 32 && (rewarded >> step & 1u)) return StepState::Taken;
    if (step < reached) return StepState::Claimable;
    if (type == SignPresent && serverTime <= 0) return StepState::NeedLinking;
    return StepState::Blank;
}

}  // namespace event_steps
