#pragma once
// The levels a play refuses: each would crash, never end or divide by zero once play began. Pure,
// so the content check of the level set and the readers' fuzzing ask the same question the scene does.
#include <optional>
#include <string>
#include <vector>

#include "level/rules/BossInfo.h"
#include "level/rules/ElementType.h"
#include "level/rules/TargetAndRealized.h"

namespace engine {
class TMXTiledMap;
}

// What the scene has read of a level's properties when it checks the level.
struct LevelReadings {
    GameTargetType targetType = TargetCollect;
    BossInfo bossInfo;
    LevelTargets targets;
    std::vector<int> starScores;
    std::vector<ElementType> levelColours;   // the colour fish of the refill table
};

// The board area holds 9 × 9 cells; a larger size can only come from a damaged file.
constexpr int kMaxLevelBoardSide = 16;

// Why the level cannot be played, or nothing when it can.
std::optional<std::string> levelLoadFault(const engine::TMXTiledMap& map, const LevelReadings& readings);
