/*
 * Fetches the level's text under its one-based number, parses it as a tile map and lets GameUtils
 * fill the fields. When there is no text or the parse gives null, the summary goes back with its
 * defaults.
 */
#include "map/LevelSummary.h"

#include <string>

#include "engine/tilemap/TMXTiledMap.h"
#include "level/file/LevelSource.h"

using namespace engine;

LevelSummary readLevelSummary(int levelIndex) {
    LevelSummary summary;
    const std::string text = LevelSource::levelText(levelIndex + 1);
    TMXTiledMap* map = text.empty() ? nullptr : TMXTiledMap::createWithXML(text);
    if (!map) return summary;
    summary.readable = true;
    GameUtils::analyzeTMXProperties(map, &summary.limitType, &summary.targetType, &summary.bossInfo, &summary.targets,
                                    nullptr, &summary.limitValue, &summary.starScores, &summary.levelProp);
    return summary;
}
