#include "level/file/LevelLoadCheck.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "level/file/LevelObjects.h"

using namespace engine;

std::optional<std::string> levelLoadFault(const TMXTiledMap& map, const LevelReadings& readings) {
    if (!map.getObjectGroup(LevelObjects::kGroupName)) return "the map has no \"Elements\" group";
    const Size size = map.getMapSize();
    if (size.width < 1 || size.height < 1) return "the board has no cell";
    if (size.width > kMaxLevelBoardSide || size.height > kMaxLevelBoardSide)
        return format("the board is %g × %g cells, more than %d a side", size.width, size.height, kMaxLevelBoardSide);

    const std::vector<LevelObject> objects = LevelObjects::read(&map);
    const int rows = static_cast<int>(size.height);
    if (std::none_of(objects.begin(), objects.end(), [rows](const LevelObject& o) { return o.row >= 0 && o.row < rows; }))
        return "no object stands on the board";

    if (readings.targetType == TargetBoss) {
        if (readings.bossInfo.hitPoints <= 0) return "the boss has no hit points";
        // Its role area shows the piranha: there would be no boss to hit.
        if (std::any_of(objects.begin(), objects.end(), [](const LevelObject& o) { return o.spec.type == Butterfly; }))
            return "a boss level with a butterfly";
        // Only pieces with a target entry hurt the boss.
        if (readings.targets.empty()) return "the boss level lists no target kind";
    }
    if (readings.targetType == TargetCollect && readings.targets.empty()) return "a collect level without targets";
    // The star bar divides by the third score; training games show no stars.
    if (readings.targetType != TargetTraining) {
        if (readings.starScores.size() < 3) return "fewer than three star scores";
        if (readings.starScores[2] <= 0) return "the third star score is not above 0";
    }
    // Random cells, sad and colourful refills and colour changes all draw a level colour.
    if (readings.levelColours.empty()) return "the refill table names no colour fish";
    return std::nullopt;
}
