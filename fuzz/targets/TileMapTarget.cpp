// A level document as level play reads it: the tile map reader, the map properties, the refill
// table, the load check and, for a level it would play, the board building.
#include "engine/core/Ref.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "fuzz/FuzzTargets.h"
#include "level/file/GameUtils.h"
#include "level/file/LevelLoadCheck.h"
#include "level/file/LevelObjects.h"
#include "level/rules/BoardBuilder.h"
#include "level/rules/RandomEngine.h"

namespace fuzz_targets {

namespace {

void readLevel(const std::string& text) {
    const engine::RefPtr<engine::TMXTiledMap> map = engine::TMXTiledMap::createWithXML(text);
    if (!map) return;

    LevelReadings readings;
    GameLimitType limitType = LimitMove;
    RefillWeights refill;
    int limit = 0;
    PropsType levelProp = None;
    GameUtils::analyzeTMXProperties(map.get(), &limitType, &readings.targetType, &readings.bossInfo,
                                    &readings.targets, &refill, &limit, &readings.starScores, &levelProp);
    const RefillTable table = GameUtils::buildRefillTable(refill);
    if (table.refillTypes.size() != table.refillWeights.size()) fail("a refill table with unpaired weights");
    readings.levelColours = table.levelColours;
    if (levelLoadFault(*map, readings)) return;

    BoardLevel level;
    level.objects = LevelObjects::read(map.get());
    level.columns = static_cast<int>(map->getMapSize().width);
    level.rows = static_cast<int>(map->getMapSize().height);
    level.levelColours = table.levelColours;
    level.targetType = readings.targetType;
    level.hasPearlTarget = readings.targets.count(BlackPearl) > 0;
    RandomEngine random(1);
    BoardBuilder::build(level, random, [](int) { return true; });
}

}  // namespace

int tileMap(const uint8_t* data, size_t size) {
    readLevel(std::string(reinterpret_cast<const char*>(data), size));
    // No frame loop runs here to drain what the reader handed to the pool.
    engine::AutoreleasePool::getInstance().drain();
    return 0;
}

}  // namespace fuzz_targets
