// The level archive and the map file, built by marivell-assets and read back by the game, over the
// try-out documents kept with the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "StoreTestSupport.h"
#include "common/Aes256Cbc.h"
#include "common/CommonUtils.h"
#include "common/RandomDevice.h"
#include "common/TrainingMaps.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/ZipFile.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "tests/support/TryOutAssets.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRepoAssets = fs::path(MARIVELL_SOURCE_DIR) / "assets";
const fs::path kTryOut = test_assets::tryOutLevels();

// Each test builds a runtime folder into out and then reads it through the game's own calls, so
// the builder and the reader are tested against each other.
class DataFilesTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        out = fs::path(writablePath()) / "built";
    }
    // Builds the runtime folder and makes its data/ folder the game's search path.
    void build(const fs::path& source, const std::string& settingsPath = "") {
        // If the builder fails, this returns before the search path is changed. The ASSERT leaves
        // only this helper, and the calling test goes on.
        ASSERT_TRUE(runAssetBuilder(source, out, settingsPath));
        engine::FileUtils::getInstance()->setSearchPaths({(out / "data").string()});
    }
    // The asset sources with the try-out levels and map file.
    fs::path tryOutSource() { return test_assets::writeTryOutSource(fs::path(writablePath()) / "tryout"); }
    fs::path out;
};

TEST_F(DataFilesTest, BuiltArchiveDeciphersToAZipOfTheLevelSources) {
    build(tryOutSource());
    std::string error;
    auto settings = engine::Settings::load((kRepoAssets / "settings.json").string(), &error);
    ASSERT_TRUE(settings) << error;

    // Deciphered here with the routine beneath the game's cipher, key and zero IV as parameters.
    std::string archive = readBytes(out / "data" / "data.bin");
    ASSERT_EQ(archive.size() % 16, 0u);
    // The key is the text of storageKey filled up with zeros to 32 bytes; copy takes at most 32
    // characters, so a longer one would be cut.
    uint8_t key[32] = {};
    settings->storageKey.copy(reinterpret_cast<char*>(key), 32);
    const uint8_t iv[16] = {};
    // Deciphers in place: from here on archive holds the plain zip bytes, which the later steps
    // search and alter.
    ASSERT_TRUE(Aes256Cbc::decrypt(key, iv, reinterpret_cast<uint8_t*>(archive.data()), archive.size()));
    auto zip = engine::ZipFile::openFromMemory(archive);
    ASSERT_TRUE(zip);
    EXPECT_TRUE(zip->hasFile("data/level_1.tmx"));
    EXPECT_TRUE(zip->hasFile("data/training_2.tmx"));

    // The game's cipher takes its key from the current settings, so the settings the archive was
    // built with must be in place before the first getLevelInfo.
    engine::Settings::setCurrent(*settings);
    EXPECT_EQ(CommonUtils::getLevelInfo(1), readBytes(kTryOut / "level_1.tmx"));
    EXPECT_EQ(CommonUtils::getLevelInfo(2), readBytes(kTryOut / "level_2.tmx"));
    // The try-out set has levels 1 and 2, so these are the numbers just outside it and a negative
    // one. Each gives empty text.
    for (int missing : {0, -1, 3}) EXPECT_EQ(CommonUtils::getLevelInfo(missing), "") << missing;
    EXPECT_EQ(CommonUtils::getBinFileContents("levels.tmx.bin"), readBytes(test_assets::tryOutMap()));
    // The map is drawn at random and either of the two may come, so both are accepted.
    const std::string training = CommonUtils::getTrainingInfo(MoveMode);
    EXPECT_TRUE(training == readBytes(kTryOut / "training_1.tmx") ||
                training == readBytes(kTryOut / "training_2.tmx"));

    // An archive zero-padded after its end record (rather than padded by its comment) reads too.
    const size_t end = archive.rfind(std::string("PK\x05\x06", 4));
    ASSERT_NE(end, std::string::npos);
    const size_t commentLength = static_cast<unsigned char>(archive[end + 20]);
    // Without a comment there would be no padding to turn into zeros, and the rest of this test
    // would prove nothing.
    ASSERT_GT(commentLength, 0u);
    archive[end + 20] = 0;
    // Overwrites the comment with zeros and keeps the size, so the archive is still whole blocks
    // and can be enciphered again with the same key and IV.
    std::fill(archive.begin() + static_cast<long>(end + 22), archive.end(), '\0');
    ASSERT_TRUE(Aes256Cbc::encrypt(key, iv, reinterpret_cast<uint8_t*>(archive.data()), archive.size()));
    writeBytes(out / "data" / "data.bin", archive);
    EXPECT_EQ(CommonUtils::getLevelInfo(1), readBytes(kTryOut / "level_1.tmx"));

    EXPECT_TRUE(fs::exists(out / "settings.json"));
    EXPECT_TRUE(fs::exists(out / "localized" / "en" / "string.plist"));
    EXPECT_FALSE(fs::exists(out / "levels")) << "level sources ship only inside the archive";
}

// The object counts and properties belong to the try-out documents, so they have to change
// whenever those files do.
TEST_F(DataFilesTest, ShippedDocumentsReadBackAsTileMaps) {
    build(tryOutSource());
    engine::Settings::setCurrent(*engine::Settings::load((kRepoAssets / "settings.json").string(), nullptr));
    struct Case {
        std::string text;
        const char* group;
        size_t objects;
        const char* property;
        const char* value;
    };
    const Case cases[] = {
        {CommonUtils::getLevelInfo(1), "Elements", 49, "Limit", "20"},
        {CommonUtils::getLevelInfo(2), "Elements", 68, "Type", "Time"},
        {readBytes(kTryOut / "training_1.tmx"), "Elements", 64, "Score", "3000,6000,9000"},
        {readBytes(kTryOut / "training_2.tmx"), "Elements", 72, "Score", "3500,7000,10500"},
        {CommonUtils::getBinFileContents("levels.tmx.bin"), "levels", 16, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group + std::to_string(c.objects));
        engine::TMXTiledMap* map = engine::TMXTiledMap::createWithXML(c.text);
        ASSERT_TRUE(map);
        engine::TMXObjectGroup* group = map->getObjectGroup(c.group);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->getObjects().size(), c.objects);
        // The row for the map file names no property; for it the check ends with the object count.
        if (!c.property) continue;
        EXPECT_EQ(map->getProperty(c.property).asString(), c.value);
        // Follows a chain: the first object carries a gid, the gid leads to the properties of its
        // tile, and their "Type" must read "Random". A missing "gid" or "Type" makes at() throw.
        const engine::ValueMap& first = group->getObjects().front().asValueMap();
        const engine::Value tile = map->getPropertiesForGID(first.at("gid").asUnsignedInt());
        EXPECT_EQ(tile.asValueMap().at("Type").asString(), "Random");
    }
}

TEST_F(DataFilesTest, DamagedOrForeignDataFilesReadAsNothing) {
    build(tryOutSource());
    engine::Settings::setCurrent(*engine::Settings::load((kRepoAssets / "settings.json").string(), nullptr));
    const fs::path archive = out / "data" / "data.bin";
    const std::string good = readBytes(archive);
    struct Case {
        const char* what;
        std::string bytes;
        bool wholeBlocks;   // then it deciphers, to meaningless bytes
    };
    // The good archive is a multiple of 16 bytes, so cutting off 5 always leaves a broken last
    // block. The 256 bytes of the foreign file are 16 whole blocks, which pass the length check
    // and fail only later, when the result is opened as a zip.
    for (const Case& c : {Case{"truncated", good.substr(0, good.size() - 5), false},
                          Case{"foreign file", readBytes(kTryOut / "level_1.tmx").substr(0, 256), true},
                          Case{"empty", "", false}}) {
        // The file is replaced between calls and the next getLevelInfo must notice, so the
        // contents may not be cached.
        writeBytes(archive, c.bytes);
        EXPECT_EQ(CommonUtils::getLevelInfo(1), "") << c.what;
        // Bytes that form whole blocks do come out of getBinFileContents, as noise, so empty text
        // is expected only for the other cases.
        if (!c.wholeBlocks) {
            EXPECT_EQ(CommonUtils::getBinFileContents("data.bin"), "") << c.what;
        }
    }
    fs::remove(archive);
    EXPECT_EQ(CommonUtils::getLevelInfo(1), "");
    EXPECT_EQ(CommonUtils::getBinFileContents("missing.bin"), "");
    EXPECT_EQ(CommonUtils::getBinFileContents(""), "");

    // The intact bytes go back first, so the changed key is the only thing left that can make the
    // read fail.
    writeBytes(archive, good);
    useTestSettings();   // another storage key: nothing readable comes out
    EXPECT_EQ(CommonUtils::getLevelInfo(1), "");
}

// The rows come in pairs around each step, the last count of one band and the first of the next:
// 20 levels passed still offer 2 maps, 21 offer 3. The number does not rise evenly, going from 3
// to 5, 7, 9 and 11 and after that by one up to 22.
TEST(TrainingMapsTest, MapsOnOfferGrowWithTheLevelsPassed) {
    const int table[][2] = {{0, 2},    {20, 2},   {21, 3},   {35, 3},   {36, 5},   {45, 5},   {46, 7},
                            {60, 7},   {61, 9},   {120, 9},  {121, 11}, {180, 11}, {181, 12}, {210, 12},
                            {211, 13}, {240, 13}, {241, 14}, {276, 14}, {277, 15}, {330, 15}, {331, 16},
                            {460, 16}, {461, 17}, {510, 17}, {511, 18}, {541, 18}, {542, 19}, {660, 19},
                            {661, 20}, {675, 20}, {676, 21}, {720, 21}, {721, 22}, {800, 22}};
    for (const auto& [passed, maps] : table) EXPECT_EQ(TrainingMaps::mapsOnOffer(passed), maps) << passed;
}

TEST_F(DataFilesTest, TrainingMapsAreDrawnFromThoseOnOffer) {
    const fs::path source = fs::path(writablePath()) / "source";
    // Each file holds only its own number, "map 1" to "map 22", so the text that comes back tells
    // which map was drawn.
    for (int n = 1; n <= 22; ++n) writeBytes(source / "levels" / ("training_" + std::to_string(n) + ".tmx"), "map " + std::to_string(n));
    writeBytes(source / "map" / "levels.tmx", "<map/>");
    const fs::path settings = source / "settings.json";
    // This test sets no settings of its own, so it relies on kTestStorageKey being the key that is
    // current in the fixture; with another one the archive would not open.
    writeBytes(settings, std::string(R"({"storageKey": ")") + kTestStorageKey +
                             R"(", "textureKey": [1, 2, 3, 4], "serverHost": "s.test:1", "shareHost": "h.test:1"})");
    build(source, settings.string());

    for (const auto& [passed, maps] : {std::pair{0, 2}, {20, 2}, {21, 3}, {36, 5}, {800, 22}}) {
        // The capture is written passed = passed because C++17 does not let a lambda capture a
        // structured binding directly. It also stores a copy, which stays valid after the loop
        // step.
        TrainingMaps::setPassedLevelCountSource([passed = passed] { return passed; });
        std::set<std::string> drawn;
        // With at most 22 maps, 400 draws are plenty to reach each of them, and since the random
        // source is fixed the result is the same on every run.
        for (uint32_t seed = 0; seed < 400; ++seed) {
            // The product wraps at 32 bits, which throws neighbouring seeds far apart: 1 gives
            // 2654435761 and 2 gives 1013904226.
            RandomDevice::setSource([seed] { return seed * 2654435761u; });
            drawn.insert(CommonUtils::getTrainingInfo(TimeMode));
        }
        std::set<std::string> offered;
        for (int n = 1; n <= maps; ++n) offered.insert("map " + std::to_string(n));
        // Equality works both ways: every map on offer must turn up, and nothing else may,
        // including the empty text of a failed read.
        EXPECT_EQ(drawn, offered) << passed << " levels passed";
    }
}

// The expected seeds fit the remainder by 2147483647 with zero replaced by 1. So 0 and 2147483647
// become 1, 5 stays 5, and 4294967295, twice the modulus plus one, leaves 1.
TEST(RandomDeviceTest, SeedsAreNeverZeroOrTheModulus) {
    for (const auto& [raw, seed] : {std::pair{0u, 1u}, {2147483647u, 1u}, {2147483648u, 1u}, {5u, 5u}, {4294967295u, 1u}}) {
        RandomDevice::setSource([raw = raw] { return raw; });
        EXPECT_EQ(RandomDevice::seed(), seed) << raw;
    }
    // The source is shared by the whole process and this test has no fixture to tidy up, so the
    // constant one is taken out here before other tests draw from it.
    RandomDevice::setSource({});
}

}  // namespace
