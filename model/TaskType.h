#pragma once
// The kinds of daily task; the numbers are stored in the task list.
#include <cstdint>

enum TaskType : int32_t {
    RateTask = 1,
    ShareTask = 2,
    RewardsTask = 3,   // done when five other tasks of the day are done
    MagicTask = 4,
    BombTask = 5,
    LineTask = 6,
    ChainTask = 7,
    GameTask = 8,
    StarTask = 9,
    PropsTask = 10,
    LotteryTask = 11,
    TrainingTask = 12,
    FoodTask = 13,
    FlauntTask = 14,
    InviteTask = 15,
};

constexpr bool isTaskType(int32_t type) { return type >= RateTask && type <= InviteTask; }
