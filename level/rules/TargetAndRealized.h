#pragma once
// One level target: the count asked for, the count collected, and its top-bar display.
#include <cstdint>
#include <map>

#include "level/rules/ElementType.h"

namespace engine {
class Label;
class Node;
}

struct TargetAndRealized {
    int32_t targetCount = 0;     // 0 for a boss level's display-only entries
    int32_t realizedCount = 0;
    // Owned by the top bar that shows them; empty until it is built.
    engine::Node* iconNode = nullptr;
    engine::Label* countLabel = nullptr;
    engine::Node* completedIcon = nullptr;
};

using LevelTargets = std::map<ElementType, TargetAndRealized>;   // ascending type order
