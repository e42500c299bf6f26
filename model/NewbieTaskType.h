#pragma once
// The seven beginner tasks. The number is stored, travels to the server and is the task's place in
// the fixed order (type t is the t-th task).
#include <cstdint>

enum NewbieTaskType : int32_t {
    PutFry = 1,
    PlayTraining = 2,
    PassLevel15 = 3,
    FirstAchievement = 4,
    PassLevel30 = 5,
    UpgradeRole = 6,
    HarvestFish = 7,
};
