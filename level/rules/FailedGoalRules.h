#pragma once
// What the lose popup's goal box shows of a collect level: one column per target in ascending
// kind order, spread over the box, each with its sign and its count.
#include <string>
#include <vector>

#include "level/rules/ElementType.h"
#include "level/rules/TargetAndRealized.h"

namespace failed_goal {

constexpr float kBoxWidth = 686;
constexpr float kMaxColumnGap = 40;

struct Column {
    ElementType type = Random;
    float x = 0;              // the icon's centre in the box
    bool complete = false;    // collected at least the count asked for
    std::string countText;    // the count asked for when complete, else "collected/asked"
};

// `iconWidth`: the width of the first target's icon, which sets the spacing of all of them.
std::vector<Column> collectColumns(const LevelTargets& targets, float iconWidth);

}  // namespace failed_goal
