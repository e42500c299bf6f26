#pragma once
// The five event presents; the number is stored and travels to the server.
#include <cstdint>

enum PresentType : int32_t {
    SignPresent = 1,          // seven steps, one more open per day since joining
    TaskPresent = 2,          // once: all daily tasks done
    AchievementPresent = 3,   // once: an achievement at its last level
    RechargePresent = 4,      // once: a diamond video watched
    CostPresent = 5,          // six steps by diamonds spent
};
