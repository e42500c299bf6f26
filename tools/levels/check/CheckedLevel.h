#pragma once
// A level document read the way the level scene reads it: the tile map, its properties through
// GameUtils::analyzeTMXProperties, its objects through LevelObjects::read, and the board the pure
// board building makes of them with a fixed seed. The content rules work on this.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "level/file/GameUtils.h"
#include "level/file/LevelObjects.h"
#include "level/rules/BoardBuilder.h"
#include "level/rules/BuiltBoard.h"

struct CheckedLevel {
    engine::RefPtr<engine::TMXTiledMap> map;
    std::string mapTag;   // the document's <map …> element as written
    int columns = 0;
    int rows = 0;
    GameLimitType limitType = LimitMove;
    GameTargetType targetType = TargetCollect;
    BossInfo boss;
    LevelTargets targets;
    RefillWeights refill;
    RefillTable refillTable;
    int limit = 0;
    std::vector<int> stars;
    std::optional<PropsType> booster;   // the level's own booster, when "Props" names one
    std::vector<LevelObject> objects;
    BuiltBoard board;

    // A map property's text; "" when absent.
    std::string property(const char* name) const;
    bool hasProperty(const char* name) const;
    // Objects on the board (not the rows above and below it) of that kind.
    int countOnBoard(ElementType kind) const;
    bool placesOnBoard(ElementType kind) const { return countOnBoard(kind) > 0; }
    bool refills(ElementType kind) const { return refill.count(kind) != 0; }
};

// The <map …> element of a document's text; "" when there is none.
std::string mapElement(const std::string& text);
// The attributes a map saved by Tiled carries that the reader ignores: orthogonal, right-down,
// not infinite, with its next layer and object ids; the first one missing, or "".
std::string missingTiledAttribute(const std::string& mapTag);

// Reads a level (or, with `training`, a training map) from its text; nothing when the text is no
// tile map. `isNewElement` is asked by the board building as the level scene asks the key store.
std::optional<CheckedLevel> readCheckedLevel(const std::string& text, bool training,
                                             const NewElementCheck& isNewElement = {});
