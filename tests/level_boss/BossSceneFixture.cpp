/*
 * Turns a grid of type names into level text, opens a scene on such text and runs frames until the
 * board is free again. The text from levelText goes to open or openWithProps, and the helpers
 * after that work on the scene that game() returns. So a level has to be open before frames are
 * run for it or its pieces are read.
 */
#include "tests/level_boss/BossSceneFixture.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/base/Director.h"
#include "tests/support/LevelDocument.h"

namespace {

std::vector<std::string> tokens(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    // Empty parts are dropped, so two blanks between cells count as one separator and shift no
    // column.
    while (std::getline(in, part, separator))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

}  // namespace

std::string BossSceneTest::levelText(const Properties& properties, const std::vector<std::string>& rows) {
    LevelDocument doc;
    doc.rows = static_cast<int>(rows.size());
    doc.columns = 0;
    doc.properties = properties;
    std::map<std::string, int> gids;
    for (int r = 0; r < doc.rows; ++r) {
        const std::vector<std::string> cells = tokens(rows[r], ' ');
        doc.columns = std::max(doc.columns, static_cast<int>(cells.size()));
        for (int col = 0; col < static_cast<int>(cells.size()); ++col) {
            if (cells[col] == "-") continue;
            for (const std::string& type : tokens(cells[col], '+')) {
                // emplace leaves an existing entry alone, so a type keeps the id of its first
                // appearance. Ids start at 1: "A B A" gives tiles A and B and objects with ids 1,
                // 2 and 1.
                auto [at, added] = gids.emplace(type, static_cast<int>(doc.tiles.size()) + 1);
                if (added) doc.tiles.emplace_back(type);
                doc.objects.push_back({at->second, col * 80.0, (r + 1) * 80.0});
            }
        }
    }
    return doc.text();
}

GameScene* BossSceneTest::openWithProps(const std::string& text, bool extraProp, bool doubleProp, bool levelProp) {
    prepareLevel(text, 1);
    GameScene* level = GameScene::create(0, extraProp, doubleProp, levelProp);
    EXPECT_NE(level, nullptr);
    if (!level) return nullptr;
    engine::Director::getInstance()->replaceScene(level);
    frames(1);
    return game();
}

int BossSceneTest::effectCount(const std::string& name) const {
    const std::vector<std::string> played = audio.effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), name + ".mp3"));
}

bool BossSceneTest::untilHandedOver(int frameBudget) {
    for (int n = 0; n < frameBudget; ++n) {
        // The state is read before each frame, so a board that is already free costs none.
        if (settled() || game()->playEnd != PlayEnd::None) return true;
        frames(1);
    }
    return false;
}
