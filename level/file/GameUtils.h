#pragma once
// Reading a level's map properties: limit, goal, boss, targets, refill table, star scores and
// the level's own booster.
#include <string>
#include <vector>

#include "common/TrainingType.h"
#include "level/rules/BossInfo.h"
#include "level/rules/ElementType.h"
#include "level/rules/RefillTable.h"
#include "level/rules/TargetAndRealized.h"
#include "model/PropsType.h"

namespace engine {
class TMXTiledMap;
}

class GameUtils {
public:
    // Reads the map properties into every output given; a null output is not interpreted, a null
    // map changes nothing. starScores is appended to; levelProp is left alone unless "Props"
    // names a booster (callers preset a value that names none).
    static void analyzeTMXProperties(const engine::TMXTiledMap* map, GameLimitType* limitType,
                                     GameTargetType* targetType, BossInfo* bossInfo, LevelTargets* targets,
                                     RefillWeights* refill, int* limit, std::vector<int>* starScores,
                                     PropsType* levelProp);

    // Gives every weight at or below 0 an equal share of what the positive weights leave of 100
    // (no share when they leave nothing), then lists the types in ascending order.
    static RefillTable buildRefillTable(const RefillWeights& refill);

    // A training game: its limit comes from the mode, not from the map.
    static GameLimitType trainingLimitType(TrainingType mode);
    static int trainingLimit(TrainingType mode);

    // The sprite frame of a target icon; "" for kinds that are never targets.
    static std::string targetSpriteFrameName(ElementType type);
};
