/*
 * Decides from a pond's values and a given time what is allowed and what the fish weigh, without
 * reading a clock or store itself. A put day of 0 means an empty pond, and a time of 0 or less
 * forbids each action.
 */
#include "model/FishingRules.h"

#include <algorithm>

namespace FishingRules {

bool canPut(const Pond& pond, int64_t now) { return now > 0 && pond.putDay == 0; }

bool canFeed(const Pond& pond, int64_t now) {
    return now > 0 && pond.putDay > 0 && pond.feedTime + kDaySeconds < now && pond.feedDays < kBestDays;
}

bool canHarvest(const Pond& pond, int64_t now) {
    return now > 0 && pond.putDay > 0 && pond.putDay + kDaySeconds < now && pond.feedTime + kDaySeconds < now;
}

int64_t pondDayStart(const Pond& pond, int64_t now) {
    // Rounds down to whole days since the put: at 2.9 days it gives day 2, so the next feeding
    // opens just after day 3 begins.
    return pond.putDay + kDaySeconds * ((now - pond.putDay) / kDaySeconds);
}

unsigned weightPerFish(const Pond& pond, int64_t now) {
    if (pond.putDay == 0) return 0;
    const int64_t days = (now - pond.putDay) / kDaySeconds;
    const int64_t fed = std::min<int64_t>(pond.feedDays, kBestDays);
    // Days without food still add a little: 3 days with 2 feedings leave 1 unfed, so 20 + 60 + 10
    // = 90.
    const int64_t unfed = std::max<int64_t>(0, std::min<int64_t>(days, kBestDays) - fed);
    return static_cast<unsigned>(20 + 30 * fed + 10 * unfed);
}

unsigned totalWeight(const Pond& pond, int64_t now) { return pond.fry * weightPerFish(pond, now); }

unsigned capacity(int playerLevel) {
    if (playerLevel < 6) return 10;
    if (playerLevel <= 10) return 12;
    if (playerLevel <= 20) return 15;
    return 20;
}

int fishLook(unsigned weightPerFish) {
    // The cast comes first because an unsigned 0 - 20 would wrap to a huge number; signed, it
    // clamps to look 0.
    return std::clamp((static_cast<int>(weightPerFish) - 20) / 30, 0, static_cast<int>(kBestDays));
}

}  // namespace FishingRules
