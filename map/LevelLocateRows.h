#pragma once
// The rules of the level-jump list, without drawing: rows of 30 levels, the row holding the next
// level to play, and where the list opens for the map's current view.
#include <vector>

namespace level_locate {

constexpr int kLevelsPerRow = 30;
constexpr float kRowHeight = 120;
constexpr int kVisibleRows = 6;

int rowCount(int maxLevel);
// The row holds the next level to play (passed count p).
bool isCurrentRow(int row, int passedCount);
// Every level of the row lies beyond the next level to play.
bool isLockedRow(int row, int passedCount);
// The map index a tap on the row scrolls to.
int jumpTarget(int row, int passedCount);
// The shown number of the first level whose y is not below `line` (levelY.size() + 1 when none).
int firstNumberAtOrAbove(const std::vector<float>& levelY, float line);
// The list's content offset y before it is brought into range: the row of shown number n stands
// fourth from the bottom of the view.
float openingOffsetY(int n);

}  // namespace level_locate
