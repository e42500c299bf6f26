/*
 * Stores the server's day once the stored date has lapsed, and returns whatever the store callback
 * reports.
 */
#include "screens/ReminderDate.h"

#include "common/CommonUtils.h"
#include "map/FeatureTips.h"

bool dismissReminderForToday(int64_t serverTime, int64_t storedDate, const std::function<bool(int64_t)>& store) {
    if (!feature_tips::dayPassedTip(serverTime, storedDate)) return false;
    return store(CommonUtils::formatDay(static_cast<long>(serverTime)));
}
