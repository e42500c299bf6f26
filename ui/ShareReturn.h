#pragma once
// The return from a share that a popup offered: a player away for 2 s or more made the share, which
// counts for the daily share task; while the share bonus is pending, such a return pays it (5
// diamonds, shown over the screen) and a quicker one says "ShareTips" and keeps it pending.
#include <cstdint>

constexpr int64_t kShareMadeSeconds = 2;

// `tapTime` is the device clock when the share was handed to the platform.
void shareReturned(int64_t tapTime, bool& bonusPending);
