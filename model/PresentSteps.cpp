/*
 * Holds the step rules of the presents: how many steps a type has, how many are open and when all
 * are taken. Taken steps form a bit set with step 0 in the lowest bit.
 */
#include "model/PresentSteps.h"

#include <algorithm>
#include <iterator>

#include "common/CommonUtils.h"

namespace {

constexpr unsigned kSpendingThresholds[] = {100, 500, 1000, 3000, 5000, 8000};
constexpr int64_t kDaySeconds = 86400;

}  // namespace

int presentStepCount(PresentType type) {
    switch (type) {
        case SignPresent: return 7;
        case CostPresent: return static_cast<int>(std::size(kSpendingThresholds));
        default: return 1;
    }
}

bool presentDone(PresentType type, unsigned rewarded) {
    switch (type) {
        // 127 is seven set bits and 63 below is six, so both must change along with
        // presentStepCount().
        case SignPresent: return rewarded >= 127;
        case CostPresent: return rewarded >= 63;
        default: return rewarded != 0;
    }
}

int signStepsOpen(int64_t serverTime, int64_t joinTime) {
    if (serverTime < 1 || joinTime < 1) return 0;
    // Elapsed time under one day opens 1 step, and six full days or more open all 7.
    const int64_t elapsed = serverTime - CommonUtils::formatDay(static_cast<long>(joinTime));
    // Truncates towards zero, as the beginner tasks count their days.
    return static_cast<int>(std::clamp<int64_t>(elapsed / kDaySeconds + 1, 0, presentStepCount(SignPresent)));
}

int costStepsOpen(unsigned usedDiamonds) {
    // The thresholds rise, so the count also tells which steps are open: 1200 diamonds open steps
    // 0 to 2.
    int open = 0;
    for (unsigned threshold : kSpendingThresholds)
        if (usedDiamonds >= threshold) ++open;
    return open;
}

unsigned costStepThreshold(int step) {
    if (step < 0 || step >= static_cast<int>(std::size(kSpendingThresholds))) return 0;
    return kSpendingThresholds[step];
}

unsigned withStepTaken(unsigned rewarded, int step) {
    // Shifting a 32-bit value by 32 or more is undefined. Taking step 1 on top of 5 gives 7, and
    // taking it again changes nothing.
    if (step < 0 || step > 31) return rewarded;
    return rewarded | (1u << step);
}
