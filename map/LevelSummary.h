#pragma once
// What the pre-level popup shows of a level, read from its level file: limit, goal, targets, star
// scores and the prop it recommends. A file that cannot be read or parsed gives an unreadable
// summary, so the popup can show the level without offering to start it.
#include <vector>

#include "level/file/GameUtils.h"
#include "level/rules/BossInfo.h"
#include "level/rules/ElementType.h"
#include "model/PropsType.h"

struct LevelSummary {
    bool readable = false;
    GameLimitType limitType = LimitMove;
    GameTargetType targetType = TargetCollect;
    BossInfo bossInfo;
    LevelTargets targets;   // ascending type
    int limitValue = 0;
    std::vector<int> starScores;
    // Coin (1) when the level names no prop.
    PropsType levelProp = Coin;
};

LevelSummary readLevelSummary(int levelIndex);
