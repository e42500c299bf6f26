#pragma once
// The fixed rules of the achievements: the progress each level needs, the pictures, and which
// level a change of progress reaches. Pure functions, no state.
#include <optional>
#include <string>

#include "model/AchievementType.h"

namespace achievement_table {

// The progress a level needs; 0 for any other type or level.
unsigned condition(int32_t type, int32_t level);
// "window-achievement-<word>.png"; "" for any other type.
std::string spriteName(int32_t type);
// The level to show after `rewarded` rewards were taken: the next one, the last one once all are.
AchievementLevel levelToShow(unsigned rewarded);
// The lowest level whose condition c has from < c <= to, if any: the one worth a notice when the
// progress moves from `from` to `to`.
std::optional<AchievementLevel> firstLevelCrossed(int32_t type, int64_t from, int64_t to);

}  // namespace achievement_table
