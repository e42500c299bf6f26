#include "map/LevelLocateRows.h"

#include <cstddef>

namespace level_locate {

int rowCount(int maxLevel) { return (maxLevel + kLevelsPerRow - 1) / kLevelsPerRow; }

bool isCurrentRow(int row, int passedCount) {
    const int first = row * kLevelsPerRow;
    return first <= passedCount && passedCount < first + kLevelsPerRow;
}

bool isLockedRow(int row, int passedCount) { return passedCount < row * kLevelsPerRow; }

int jumpTarget(int row, int passedCount) { return isCurrentRow(row, passedCount) ? passedCount : row * kLevelsPerRow; }

int firstNumberAtOrAbove(const std::vector<float>& levelY, float line) {
    int below = 0;
    while (std::size_t(below) < levelY.size() && levelY[size_t(below)] < line) ++below;
    return below + 1;
}

// n itself, not n − 1: a shown number that is a multiple of 30 counts into the next row's window.
float openingOffsetY(int n) { return kRowHeight * float(3 - n / kLevelsPerRow); }

}  // namespace level_locate
