// The shipped level set against every content rule, as `marivell-levels check` runs them: the file
// set, each document through the level scene's load check and the board building, the chart kinds,
// the mechanisms, the chart as a new player meets it, and the map file.
#include <gtest/gtest.h>

#include <string>

#include "tools/levels/check/LevelSceneLoadCheck.h"
#include "tools/levels/check/SetCheck.h"

namespace {

const std::string kAssets = std::string(MARIVELL_SOURCE_DIR) + "/assets";

TEST(ShippedSetTest, EveryDocumentKeepsEveryContentRule) {
    std::string error;
    std::unique_ptr<LevelSceneLoadCheck> scene = LevelSceneLoadCheck::open(kAssets, &error);
    ASSERT_TRUE(scene) << error;
    int loaded = 0;
    const SetSources sources{kAssets + "/levels", kAssets + "/map/levels.tmx", kAssets + "/levels/design/levels.csv"};
    const Violations found = checkSet(sources, [&](const std::string& text, int number, bool training) {
        ++loaded;
        return scene->accepts(text, number, training);
    });
    // One failure per broken rule, named "level N: rule".
    for (const Violation& violation : found) ADD_FAILURE() << violation.line();
    EXPECT_EQ(loaded, 822) << "every level and training map went through the load check";
}

}  // namespace
