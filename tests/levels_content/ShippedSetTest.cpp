// The shipped level set against every content rule, as `marivell-levels check` runs them: the file
// set, each document's rules, the chart kinds, the mechanisms, the chart as a new player meets it and
// the map file; and every document through the level scene's own load check, in blocks that the
// test runner can spread.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteCatalog.h"
#include "tests/support/ModelTestSupport.h"
#include "tools/levels/check/LevelRules.h"
#include "tools/levels/check/LevelSceneLoadCheck.h"
#include "tools/levels/check/SetCheck.h"

namespace {

const std::string kAssets = std::string(MARIVELL_SOURCE_DIR) + "/assets";
constexpr int kDocuments = content_rules::kLevelCount + content_rules::kTrainingCount;
constexpr int kBlock = 100;

TEST(ShippedSetTest, EveryDocumentKeepsEveryContentRule) {
    // The map's button picture is measured in the shipped sprite catalog.
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    engine::SpriteCatalog::getInstance()->reload();
    const SetSources sources{kAssets + "/levels", kAssets + "/map/levels.tmx", kAssets + "/levels/design/levels.csv"};
    // One failure per broken rule, named "level N: rule".
    for (const Violation& violation : checkSet(sources, nullptr)) ADD_FAILURE() << violation.line();
    // No frame runs here to let the documents read go.
    engine::AutoreleasePool::getInstance().drain();
    engine::FileUtils::reset();
    engine::SpriteCatalog::getInstance()->reload();
}

// Documents k × 100 + 1 … (k + 1) × 100 of the levels, then the training maps.
class LoadCheckTest : public ::testing::TestWithParam<int> {};

TEST_P(LoadCheckTest, TheLevelSceneAcceptsEveryDocument) {
    std::string error;
    std::unique_ptr<LevelSceneLoadCheck> scene = LevelSceneLoadCheck::open(kAssets, &error);
    ASSERT_TRUE(scene) << error;
    for (int document = GetParam() * kBlock; document < std::min((GetParam() + 1) * kBlock, kDocuments); ++document) {
        const bool training = document >= content_rules::kLevelCount;
        const int number = training ? document - content_rules::kLevelCount + 1 : document + 1;
        const std::string name = (training ? "training_" : "level_") + std::to_string(number);
        const std::string text = readFileText(kAssets + "/levels/" + name + ".tmx");
        EXPECT_TRUE(scene->accepts(text, number, training)) << name << ": the level scene refuses it";
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, LoadCheckTest, ::testing::Range(0, (kDocuments + kBlock - 1) / kBlock));

}  // namespace
