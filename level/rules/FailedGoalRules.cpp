/*
 * Lays the targets out as one centred row of columns, closing the gap when they would not fit at
 * full spacing.
 */
#include "level/rules/FailedGoalRules.h"

#include <algorithm>
#include <string>

namespace failed_goal {

std::vector<Column> collectColumns(const LevelTargets& targets, float iconWidth) {
    std::vector<Column> columns;
    // The level file check guarantees a collect level at least one target.
    const float n = static_cast<float>(targets.size());
    // Must return before the division by `n` below.
    if (targets.empty()) return columns;
    const float gap = std::min((kBoxWidth - iconWidth * n) / n, kMaxColumnGap);
    // With 3 icons 100 wide the gap is capped at 40, so the centres fall at 203, 343 and 483,
    // around the box's middle at 343.
    float x = (kBoxWidth - (gap + iconWidth) * (n - 1)) / 2;
    for (const auto& [type, target] : targets) {
        Column column;
        column.type = type;
        column.x = x;
        column.complete = target.realizedCount >= target.targetCount;
        column.countText = column.complete ? std::to_string(target.targetCount)
                                           : std::to_string(target.realizedCount) + "/" + std::to_string(target.targetCount);
        columns.push_back(column);
        x += gap + iconWidth;
    }
    return columns;
}

}  // namespace failed_goal
