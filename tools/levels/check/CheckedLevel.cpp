/*
 * Turns a document's text into a CheckedLevel, the record the content rules read. The tile map is
 * parsed first, its properties then fill the refill, scores and, for a level, the goal, limit and
 * booster. The board is built last, because it needs the objects, the size and the colours of the
 * refill table. The map stays in the record, so a rule can judge the text as written beside the
 * values parsed from it.
 */
#include "tools/levels/check/CheckedLevel.h"

#include <algorithm>

#include "level/rules/RandomEngine.h"

namespace {

// analyzeTMXProperties leaves the booster alone unless "Props" names one: start from a value
// that names none.
constexpr PropsType kNoBooster = static_cast<PropsType>(1);
// Any seed builds the same cells; only random colours and training lights depend on it.
constexpr uint64_t kBoardSeed = 1;

}  // namespace

std::string CheckedLevel::property(const char* name) const {
    const auto& properties = map->getProperties();
    const auto found = properties.find(name);
    return found == properties.end() ? std::string() : found->second.asString();
}

bool CheckedLevel::hasProperty(const char* name) const { return map->getProperties().count(name) != 0; }

// A piece at row -1 or at row == rows is left out, and so is a pearl creator whatever its row.
int CheckedLevel::countOnBoard(ElementType kind) const {
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [this, kind](const LevelObject& o) {
        return o.spec.type == kind && !o.pearlCreator && o.row >= 0 && o.row < rows;
    }));
}

std::string mapElement(const std::string& text) {
    const size_t start = text.find("<map ");
    const size_t end = start == std::string::npos ? start : text.find('>', start);
    return end == std::string::npos ? std::string() : text.substr(start, end - start + 1);
}

std::string missingTiledAttribute(const std::string& mapTag) {
    // The first three must match with their values, the two ids only up to the opening quote, so
    // nextobjectid="57" passes with any number.
    for (const char* attribute : {"orientation=\"orthogonal\"", "renderorder=\"right-down\"", "infinite=\"0\"",
                                  "nextlayerid=\"", "nextobjectid=\""}) {
        if (mapTag.find(attribute) == std::string::npos) return attribute;
    }
    return "";
}

std::optional<CheckedLevel> readCheckedLevel(const std::string& text, bool training,
                                             const NewElementCheck& isNewElement) {
    engine::TMXTiledMap* map = engine::TMXTiledMap::createWithXML(text);
    if (!map) return std::nullopt;
    CheckedLevel level;
    level.map = map;
    level.mapTag = mapElement(text);
    level.columns = static_cast<int>(map->getMapSize().width);
    level.rows = static_cast<int>(map->getMapSize().height);
    PropsType booster = kNoBooster;
    // Null outputs mark what is not read from a training map: its limit, boss, targets and booster
    // keep their defaults.
    if (training) {
        level.targetType = TargetTraining;
        GameUtils::analyzeTMXProperties(map, nullptr, nullptr, nullptr, nullptr, &level.refill, nullptr,
                                        &level.stars, nullptr);
    } else {
        GameUtils::analyzeTMXProperties(map, &level.limitType, &level.targetType, &level.boss, &level.targets,
                                        &level.refill, &level.limit, &level.stars, &booster);
    }
    if (booster != kNoBooster) level.booster = booster;
    level.refillTable = GameUtils::buildRefillTable(level.refill);
    level.objects = LevelObjects::read(map);

    BoardLevel board;
    board.objects = level.objects;
    board.columns = level.columns;
    board.rows = level.rows;
    board.levelColours = level.refillTable.levelColours;
    board.targetType = level.targetType;
    board.hasPearlTarget = level.targets.count(BlackPearl) != 0;
    RandomEngine random(kBoardSeed);
    level.board = BoardBuilder::build(board, random, isNewElement);
    return level;
}
