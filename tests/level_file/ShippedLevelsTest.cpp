// The first try-out level and training documents (copies kept with the tests) read as complete levels.
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tilemap/TMXTiledMap.h"
#include "level/file/GameUtils.h"
#include "level/file/LevelObjects.h"
#include "tests/support/Harness.h"

namespace {

using ShippedLevelsTest = HarnessTest;

// A file that cannot be opened gives empty text, which createWithXML turns into a null map. The
// ASSERT_NE after each call therefore catches a missing document too.
std::string levelSource(const std::string& name) {
    std::ifstream in(std::string(MARIVELL_SOURCE_DIR) + "/tests/support/levels/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every board cell is filled once by an object of a known piece.
void expectFullBoard(engine::TMXTiledMap* map) {
    const int cells = static_cast<int>(map->getMapSize().width * map->getMapSize().height);
    std::set<int> seen;
    for (const LevelObject& object : LevelObjects::read(map)) {
        // Creators and collectors lie one row outside the board and carry cell numbers outside it,
        // such as 10 and -1 on a 3 × 3 board, so counting them would hide a gap. The set counts a
        // cell once even when several objects share it, for example the two ends of a channel.
        if (object.row >= 0 && object.row < map->getMapSize().height) seen.insert(object.cell);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), cells);
}

TEST_F(ShippedLevelsTest, LevelsReadWithEveryProperty) {
    struct Case {
        const char* file;
        GameLimitType limitType;
        int limit;
        std::vector<std::pair<ElementType, int>> targets;
        GameTargetType targetType;
        std::vector<int> stars;
        int levelProp;
    };
    // The last number is the level booster: 35 is what "Hammer" reads as in LevelPropertiesTest,
    // and 0 means that the level names none.
    const Case cases[] = {
        {"level_1.tmx", LimitMove, 20, {{FishRed, 15}, {FishBlue, 15}}, TargetCollect, {1000, 2500, 4000}, 0},
        {"level_2.tmx", LimitTime, 90, {{IceBlock, 4}}, TargetCollect, {2000, 4000, 6000}, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine::TMXTiledMap* map = engine::TMXTiledMap::createWithXML(levelSource(c.file));
        // Fatal, because expectFullBoard dereferences the map.
        ASSERT_NE(map, nullptr);
        GameLimitType limitType = LimitMove;
        GameTargetType targetType = TargetCollect;
        BossInfo boss;
        LevelTargets targets;
        RefillWeights refill;
        int limit = 0;
        // Declared inside the loop because the reader appends scores; a shared vector would still
        // hold the first level's three when the second is compared.
        std::vector<int> stars;
        PropsType levelProp = None;
        GameUtils::analyzeTMXProperties(map, &limitType, &targetType, &boss, &targets, &refill, &limit, &stars,
                                        &levelProp);
        EXPECT_EQ(limitType, c.limitType);
        EXPECT_EQ(limit, c.limit);
        EXPECT_EQ(targetType, c.targetType);
        std::vector<std::pair<ElementType, int>> counts;
        for (const auto& [type, target] : targets) counts.emplace_back(type, target.targetCount);
        EXPECT_EQ(counts, c.targets);
        EXPECT_EQ(stars, c.stars);
        EXPECT_EQ(static_cast<int>(levelProp), c.levelProp);
        // A refill list made up only of pieces such as hedgehogs or coral seeds would read without
        // error and still leave this list empty.
        EXPECT_FALSE(GameUtils::buildRefillTable(refill).levelColours.empty()) << "random cells need colours";
        expectFullBoard(map);
    }
}

TEST_F(ShippedLevelsTest, TrainingMapsGiveColoursAndThreeStarScores) {
    for (const char* file : {"training_1.tmx", "training_2.tmx"}) {
        SCOPED_TRACE(file);
        engine::TMXTiledMap* map = engine::TMXTiledMap::createWithXML(levelSource(file));
        ASSERT_NE(map, nullptr);
        RefillWeights refill;
        std::vector<int> stars;
        // Limit, goal and targets are not asked for, as a training game gets its limit from
        // trainingLimit and the mode.
        GameUtils::analyzeTMXProperties(map, nullptr, nullptr, nullptr, nullptr, &refill, nullptr, &stars, nullptr);
        EXPECT_EQ(stars.size(), 3u);
        EXPECT_FALSE(GameUtils::buildRefillTable(refill).levelColours.empty());
        expectFullBoard(map);
    }
}

}  // namespace
