/*
 * Looks up a kind's needed progress and picture word in one constant table, answering numbers
 * outside the enum's range before the table is indexed.
 */
#include "model/TaskTable.h"

namespace task_table {

namespace {

struct Entry {
    int condition;
    const char* word;
};

// Indexed by the kind's number minus 1.
constexpr Entry kEntries[] = {
    {1, "rate"},  {1, "share"}, {5, "rewards"}, {1, "magic"},    {2, "bomb"},     {3, "line"},  {3, "chain"},
    {3, "game"},  {1, "star"},  {1, "props"},   {1, "lottery"}, {1, "training"}, {1, "food"}, {1, "flaunt"},
    {1, "invite"},
};
// Catches a missing or surplus entry at build time, but not two entries in the wrong order.
static_assert(sizeof kEntries / sizeof kEntries[0] == InviteTask);

}  // namespace

int condition(int32_t type) { return isTaskType(type) ? kEntries[type - 1].condition : 0; }

std::string spriteName(int32_t type) {
    return isTaskType(type) ? std::string("window-task-") + kEntries[type - 1].word + ".png" : std::string();
}

}  // namespace task_table
