/*
 * Holds two replaceable callbacks and calls each one on request if it is set.
 */
#include "model/AchievementLinks.h"

#include <utility>

namespace {

AchievementLinks::Counter& firstLevelLink() {
    // A static inside the function is built on first use, so a link can be set during start-up in
    // any order.
    static AchievementLinks::Counter link;
    return link;
}
AchievementLinks::Counter& lastLevelLink() {
    static AchievementLinks::Counter link;
    return link;
}

}  // namespace

void AchievementLinks::setFirstLevelReached(Counter counter) { firstLevelLink() = std::move(counter); }
void AchievementLinks::setLastLevelReached(Counter counter) { lastLevelLink() = std::move(counter); }

void AchievementLinks::firstLevelReached() {
    // Calling an empty std::function would throw.
    if (firstLevelLink()) firstLevelLink()();
}
void AchievementLinks::lastLevelReached() {
    if (lastLevelLink()) lastLevelLink()();
}
