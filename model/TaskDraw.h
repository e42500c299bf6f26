#pragma once
// The kinds of a new day's task list: the rate and share tasks where the platform has them, then
// drawn kinds up to five, then the rewards task last.
#include <cstdint>
#include <vector>

#include "model/TaskType.h"

namespace task_draw {

// `seed` (1 .. 2147483646) starts a minimal-standard generator that shuffles MagicTask ..
// InviteTask; the first kinds of the shuffle fill the list up to five.
std::vector<TaskType> dailyKinds(uint32_t seed, bool withRate, bool withShare);

}  // namespace task_draw
