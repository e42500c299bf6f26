#pragma once
// The map's daily reminders on the invitation and events buttons: a screen that opens with a known
// server clock clears its reminder for the day by storing the start of the day.
#include <cstdint>
#include <functional>

// Stores the day of `serverTime` through `store` when the clock is known and the stored date is
// more than a day old; true when it stored.
bool dismissReminderForToday(int64_t serverTime, int64_t storedDate, const std::function<bool(int64_t)>& store);
