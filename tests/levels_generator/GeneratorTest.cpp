// The level set generator: golden documents from a small design table, the same bytes on every
// run, and the committed level set equal to what the committed table generates.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/tilemap/TMXTiledMap.h"
#include "level/file/LevelObjects.h"
#include "tests/support/Harness.h"
#include "tools/levels/DesignTable.h"
#include "tools/levels/LevelSet.h"

namespace {

using GeneratorTest = HarnessTest;

const std::string kSource = MARIVELL_SOURCE_DIR;
const std::string kHere = kSource + "/tests/levels_generator";

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

LevelSetFiles build(const std::string& designDir) {
    std::string error;
    const std::optional<LevelSetFiles> files =
        buildLevelSet({designDir, kSource + "/assets/map/layout.json"}, &error);
    EXPECT_TRUE(files) << error;
    return files.value_or(LevelSetFiles{});
}

// The fixture's three rows: a literal board with stacked pieces, a 2 × 2 piece, creators,
// collectors and channels; a shape with scattered ice; a boss row.
TEST_F(GeneratorTest, FixtureRowsGiveTheirGoldenDocuments) {
    const LevelSetFiles files = build(kHere + "/fixture");
    for (const char* name : {"level_1.tmx", "level_2.tmx", "level_3.tmx"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(files.count(std::string("levels/") + name));
        EXPECT_EQ(files.at(std::string("levels/") + name), fileText(kHere + "/golden/" + name));
    }
    EXPECT_FALSE(files.count("levels/level_4.tmx"));
}

// The golden document reads back through the game's own reader as the board text drew it.
TEST_F(GeneratorTest, GoldenLiteralBoardReadsBackCellForCell) {
    engine::TMXTiledMap* map = engine::TMXTiledMap::createWithXML(fileText(kHere + "/golden/level_1.tmx"));
    ASSERT_TRUE(map);
    std::vector<std::string> placed;
    for (const LevelObject& object : LevelObjects::read(map)) {
        placed.push_back(object.pieceName + "@" + std::to_string(object.column) + "," + std::to_string(object.row) +
                         (object.spec.type == Channel ? "#" + std::to_string(object.spec.tag) : ""));
    }
    const std::vector<std::string> expected = {
        "Channel_In@0,0#1",  "BlackPearl@1,0",       "FishBlue@2,0",     "IceBlock_4@2,0",
        "Channel_Out@3,0#1", "FishGreen@0,1",        "Random@1,1",       "SadFish@1,1",
        "SnowBlock@1,1",     "FishRed@0,2",          "IceBlock_5@0,2",   "Random@1,2",
        "Dolphin@2,1",       "BlackPearlCreator@1,3", "BlackPearlCollector@0,-1", "BlackPearlCollector@3,-1",
    };
    EXPECT_EQ(placed, expected);
}

TEST_F(GeneratorTest, GeneratingTwiceGivesTheSameBytes) {
    const std::string design = kSource + "/assets/levels/design";
    EXPECT_EQ(build(design), build(design));
}

// A hand edit of a document or a table changed without regenerating fails here.
TEST_F(GeneratorTest, CommittedLevelSetEqualsItsTable) {
    const LevelSetFiles files = build(kSource + "/assets/levels/design");
    // The documents, the tileset picture, the map file and its picture.
    EXPECT_EQ(files.size(), 800u + 22u + 3u);
    for (const auto& [relative, content] : files) {
        if (content != fileText(kSource + "/assets/" + relative)) ADD_FAILURE() << relative << " differs from its table";
    }
}

TEST_F(GeneratorTest, ReplacingACellKeepsEveryOtherByte) {
    const std::string text = "level,limit,note\n1,20,first\n2,25,\n";
    std::string error;
    std::optional<DesignTable> table = DesignTable::parse(text, &error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->cell(1, "note"), "");
    ASSERT_TRUE(table->replaceCell(1, "note", "tuned", &error));
    ASSERT_TRUE(table->replaceCell(0, "limit", "18", &error));
    EXPECT_EQ(table->text(), "level,limit,note\n1,18,first\n2,25,tuned\n");
    EXPECT_FALSE(table->replaceCell(0, "limit", "1,2", &error));
    EXPECT_FALSE(table->replaceCell(0, "missing", "1", &error));
}

TEST_F(GeneratorTest, TablesThatCannotBeReadAreRefused) {
    std::string error;
    EXPECT_FALSE(DesignTable::parse("", &error));
    EXPECT_FALSE(DesignTable::parse("a,b\n1\n", &error));
    EXPECT_FALSE(DesignTable::parse("a,a\n1,2\n", &error));
    // No final line end is kept as it was.
    const std::optional<DesignTable> table = DesignTable::parse("a,b\n1,2", &error);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->text(), "a,b\n1,2");
}

}  // namespace
