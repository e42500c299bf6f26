#pragma once
// The steps of the event presents: how many each has, which are open, and when a present is fully
// taken. The stepped presents keep their taken steps as a bit set (bit k = step k).
#include <cstdint>

#include "model/PresentType.h"

// 7 for SignPresent, 6 for CostPresent, 1 for the others.
int presentStepCount(PresentType type);
// Whether every step is taken: all seven or six bits for the stepped presents, any taking else.
bool presentDone(PresentType type, unsigned rewarded);
// The number of sign steps open (steps 0 .. n-1): the day count since the join day plus one,
// at most seven; none without the server clock or the join time.
int signStepsOpen(int64_t serverTime, int64_t joinTime);
// The number of spending steps open: the thresholds 100, 500, 1000, 3000, 5000, 8000 reached.
int costStepsOpen(unsigned usedDiamonds);
// The diamonds spent that open spending step `step`; 0 outside the six steps.
unsigned costStepThreshold(int step);
// The taken-steps bit set with one more step taken; steps outside 0 .. 31 change nothing.
unsigned withStepTaken(unsigned rewarded, int step);
