#pragma once
// When the red tip shows on each of the map's feature buttons: something waits to be collected or
// done there. The date rules trust the server clock only, so they are off while it is unknown.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "model/PropsType.h"

namespace feature_tips {

constexpr int64_t kDay = 86400;

// Whether every (item, count) of a cost is held; an empty cost is covered.
bool costCovered(const std::map<PropsType, unsigned>& cost, const std::function<long long(PropsType)>& held);

// One achievement or task: its progress against the condition of its next reward.
struct Progress {
    uint32_t realized = 0;
    uint32_t condition = 0;
    bool collectable = true;   // the reward is still to be taken
};
bool anyReached(const std::vector<Progress>& entries);

bool trainingTip(int64_t now, int64_t timeModeDate, int64_t moveModeDate);
bool signInTip(int64_t now, int64_t beginDate, int64_t latestDate);
// The lottery, invitation, events and beginner-task tips: a day past the stored date.
bool dayPassedTip(int64_t now, int64_t date);

}  // namespace feature_tips
