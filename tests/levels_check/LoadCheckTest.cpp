// The level scene's own load check as the content check runs it, headless.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/LevelDocument.h"
#include "tools/levels/check/LevelSceneLoadCheck.h"

namespace {

// Passes small 3 by 3 documents through one loaded level scene and checks which of them it
// accepts. The defaults make a collect level, and each case changes the scores, the target or the
// training flag. The scene must open before anything else, as it serves all the cases.
std::string level(const std::string& score, const std::string& target = "FishRed:5") {
    LevelDocument doc;
    doc.properties = {{"Limit", "20"}, {"Target", target}, {"Element", "FishRed,FishGreen,FishBlue"}, {"Score", score}};
    doc.placeRows({"Random Random Random", "Random Random Random", "Random Random Random"});
    return doc.text();
}

TEST(LoadCheckTest, TheLevelSceneAcceptsPlayableDocumentsOnly) {
    std::string error;
    std::unique_ptr<LevelSceneLoadCheck> scene = LevelSceneLoadCheck::open(std::string(MARIVELL_SOURCE_DIR) + "/assets", &error);
    ASSERT_TRUE(scene) << error;
    EXPECT_TRUE(scene->accepts(level("1,2,3"), 4, false));
    // An empty target leaves no goal but the score, and that is still playable.
    EXPECT_TRUE(scene->accepts(level("1,2,3", ""), 4, false)) << "a score level";
    EXPECT_TRUE(scene->accepts(level("1,2,3"), 1, true)) << "a training map";
    EXPECT_FALSE(scene->accepts(level("0,0,0"), 4, false)) << "the star bar would divide by zero";
    EXPECT_FALSE(scene->accepts(level("1,2,3", "Shell:5"), 4, false)) << "a collect level without a target it reads";
    // Text that is no map at all has to be turned down with false, not with a crash.
    EXPECT_FALSE(scene->accepts("no tile map", 4, false));
}

}  // namespace
