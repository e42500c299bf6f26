#pragma once
// What each kind of daily task asks for and how it is pictured.
#include <string>

#include "model/TaskType.h"

namespace task_table {

// The progress a kind needs; 0 for values that name no kind.
int condition(int32_t type);
// "window-task-<word>.png"; "" for values that name no kind.
std::string spriteName(int32_t type);

}  // namespace task_table
