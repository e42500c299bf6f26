/*
 * Decides from counts and dates passed in, with no state of its own, whether a tip shows.
 */
#include "map/FeatureTips.h"

namespace feature_tips {

bool costCovered(const std::map<PropsType, unsigned>& cost, const std::function<long long(PropsType)>& held) {
    for (const auto& [item, count] : cost)
        if (held(item) - static_cast<long long>(count) < 0) return false;
    return true;
}

bool anyReached(const std::vector<Progress>& entries) {
    for (const Progress& entry : entries)
        if (entry.collectable && entry.realized >= entry.condition) return true;
    return false;
}

bool trainingTip(int64_t now, int64_t timeModeDate, int64_t moveModeDate) {
    return now >= 1 && (now >= timeModeDate + kDay || now >= moveModeDate + kDay);
}

bool signInTip(int64_t now, int64_t beginDate, int64_t latestDate) {
    if (now < 1) return false;
    if (beginDate < 1) return true;
    // Days are full 86400-second spans since beginDate, not calendar days: with begin 1000, latest
    // 87000 is day 0 and now 87500 is day 1, so the tip shows.
    const auto days = [beginDate](int64_t date) { return static_cast<int32_t>((date - beginDate) / kDay); };
    return days(latestDate) < days(now);
}

// Strict, unlike trainingTip: exactly one day later is still too early.
bool dayPassedTip(int64_t now, int64_t date) { return now >= 1 && date + kDay < now; }

}  // namespace feature_tips
