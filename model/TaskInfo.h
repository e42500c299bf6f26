#pragma once
// One daily task of today's list.
#include "model/MaskedValue.h"
#include "model/TaskType.h"

struct TaskInfo {
    TaskType type = RateTask;
    MaskedValue realized;   // progress; may pass the condition
    MaskedValue rewarded;   // 1 once the reward was taken, else 0
};
