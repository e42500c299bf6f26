// The shipped set as the game reads it: the runtime folder that marivell-assets builds from the
// sources, with its level archive and map file, read back through the game's own readers, and a
// headless map scene over the shipped map file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "common/Aes256Cbc.h"
#include "common/CommonUtils.h"
#include "common/TrainingMaps.h"
#include "engine/base/Director.h"
#include "engine/core/Ref.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/ZipFile.h"
#include "map/MapSlots.h"
#include "map/MenuScene.h"
#include "model/Passed.h"
#include "tests/support/LevelSceneFixture.h"
#include "tools/levels/check/MapFileRules.h"
#include "tools/levels/check/SetCheck.h"

namespace fs = std::filesystem;

namespace {

// The sources in the repository: the builder's input and also what the built files are compared
// with.
const fs::path kAssets = fs::path(MARIVELL_SOURCE_DIR) / "assets";

std::string source(const std::string& name) { return readFileText((kAssets / "levels" / name).string()); }

// Builds the runtime folder once for the suite, then points settings and file search at it afresh
// for each test.
class BuiltRuntimeTest : public LevelSceneTest {
protected:
    // One build for the suite: the archive of 822 documents takes a moment.
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        runtime = fs::temp_directory_path() / ("marivell-levels-runtime-" + std::to_string(::getpid()));
        const std::string command = std::string("'") + MARIVELL_BINARY_DIR + "/marivell-assets' --out '" +
                                    runtime.string() + "' --source '" + kAssets.string() + "'";
        // The result is only stored here; SetUp asserts it, so a failed build fails each test with
        // a message.
        built = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        // With an error code, remove_all reports a failed deletion there instead of throwing out
        // of the teardown.
        std::error_code ignored;
        fs::remove_all(runtime, ignored);
    }

    void SetUp() override {
        LevelSceneTest::SetUp();
        ASSERT_TRUE(built) << "marivell-assets failed";
        // The archive is enciphered with the shipped settings' key.
        std::optional<engine::Settings> settings = engine::Settings::load((kAssets / "settings.json").string(), nullptr);
        ASSERT_TRUE(settings);
        // Replaces the shipped host by a name under .test, a domain reserved for testing, so that
        // nothing here reaches the real server.
        settings->serverHost = "server.test:1";
        engine::Settings::setCurrent(*settings);
        engine::FileUtils::getInstance()->addSearchPath((runtime / "data").string(), true);
    }
    // Undoes the global state the tests set, the passed-level source and the Passed singleton,
    // before the base fixture is torn down.
    void TearDown() override {
        TrainingMaps::setPassedLevelCountSource({});
        Passed::destroyInstance();
        LevelSceneTest::TearDown();
    }

    // Static, since the suite's set-up runs without a fixture object and each test gets a new one.
    static inline fs::path runtime;
    static inline bool built = false;
};

TEST_F(BuiltRuntimeTest, TheArchiveHoldsExactlyTheSetAndReadsBackAsItsSources) {
    std::string archive = readFileText((runtime / "data" / "data.bin").string());
    // AES-CBC works on blocks of 16 bytes, so any other length cannot be a whole ciphertext.
    ASSERT_EQ(archive.size() % 16, 0u);
    uint8_t key[32] = {};
    // copy() takes at most 32 characters and adds no terminator, so it cannot run past the key
    // buffer.
    engine::Settings::current().storageKey.copy(reinterpret_cast<char*>(key), 32);
    const uint8_t iv[16] = {};
    // Decrypts in place: from here on `archive` holds the plain zip bytes that are opened next.
    ASSERT_TRUE(Aes256Cbc::decrypt(key, iv, reinterpret_cast<uint8_t*>(archive.data()), archive.size()));
    auto zip = engine::ZipFile::openFromMemory(archive);
    ASSERT_TRUE(zip);
    std::set<std::string> expected;
    for (int n = 1; n <= 800; ++n) expected.insert("data/level_" + std::to_string(n) + ".tmx");
    for (int n = 1; n <= 22; ++n) expected.insert("data/training_" + std::to_string(n) + ".tmx");
    const std::vector<std::string> names = zip->listFiles();
    // The count is checked apart from the names, 800 + 22 = 822, because the set below would hide
    // a name listed twice.
    EXPECT_EQ(names.size(), 822u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);

    EXPECT_EQ(CommonUtils::getLevelInfo(1), source("level_1.tmx"));
    EXPECT_EQ(CommonUtils::getLevelInfo(800), source("level_800.tmx"));
    // One past the last level gives an empty text.
    EXPECT_EQ(CommonUtils::getLevelInfo(801), "");
    // A new player draws from the first two maps.
    TrainingMaps::setPassedLevelCountSource([] { return 0; });
    const std::string training = CommonUtils::getTrainingInfo(MoveMode);
    // Either map is right, so the test does not depend on which one is drawn.
    EXPECT_TRUE(training == source("training_1.tmx") || training == source("training_2.tmx"));
    EXPECT_EQ(CommonUtils::getBinFileContents(MenuScene::kMapFile), readFileText((kAssets / "map" / "levels.tmx").string()));
}

TEST_F(BuiltRuntimeTest, TheMapSceneShowsEveryLevelAndChestOfTheShippedFile) {
    for (const Violation& violation : map_file_rules::checkMapFile(readFileText((kAssets / "map" / "levels.tmx").string()),
                                                                   map_file_rules::catalogButtonHeight()))
        ADD_FAILURE() << violation.line();

    // Drops any earlier instance, so that the records filled in below are the only ones the scene
    // can find.
    Passed::destroyInstance();
    Passed* passed = Passed::getInstance();
    passed->passed.resize(800);
    for (int i = 0; i < 800; ++i) {
        // Level indexes count from 0: entry 0 is level 1 and entry 799 is level 800, all passed
        // with three stars.
        passed->passed[size_t(i)].levelIndex.setValue(i);
        passed->passed[size_t(i)].stars.setValue(3);
    }
    MenuScene* map = engine::createAutoreleased<MenuScene>();
    ASSERT_NE(map, nullptr);
    engine::Director::getInstance()->replaceScene(map);
    frames(2);

    int buttons = 0, chests = 0;
    for (int slot = 0; slot < map_slots::kSlotCount; ++slot) {
        engine::Node* button = findNodeByPath(map, "//Slot" + std::to_string(slot));
        // A slot without a button is skipped rather than failed at once; it shows up as a total
        // too low below.
        if (!button) continue;
        if (button->getChildByName("Chest")) ++chests;
        else ++buttons;
    }
    EXPECT_EQ(buttons, 800);
    // 800 levels and 54 chests make up the 854 slots.
    EXPECT_EQ(chests, 54);
    ASSERT_EQ(map->levelY.size(), 800u);
    // Each level must stand strictly higher than the one before; equal heights fail too. Index i
    // is level i + 1, hence the number in the message.
    for (size_t i = 1; i < map->levelY.size(); ++i) EXPECT_GT(map->levelY[i], map->levelY[i - 1]) << "level " << i + 1;
    // With every level passed, the focus rests on the last one, index 799, instead of running past
    // the end.
    EXPECT_EQ(map->focusLevel, 799);
}

}  // namespace
