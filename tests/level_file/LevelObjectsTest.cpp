// Placing the "Elements" objects on the board grid, and the piece names of the tiles.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/tilemap/TMXTiledMap.h"
#include "level/file/LevelObjects.h"
#include "level/file/PieceNames.h"
#include "tests/support/LevelDocument.h"
#include "tests/support/Harness.h"

namespace {

using LevelObjectsTest = HarnessTest;

struct Placed {
    std::string name;
    int column, row, cell;
    bool creator;
    ElementSpec spec;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> placed(const std::vector<LevelObject>& objects) {
    std::vector<Placed> out;
    for (const LevelObject& o : objects) out.push_back({o.pieceName, o.column, o.row, o.cell, o.pearlCreator, o.spec});
    return out;
}

TEST_F(LevelObjectsTest, ObjectsLandOnTheirCellsInFileOrder) {
    LevelDocument document;   // 3 × 3 board of 80-unit tiles
    document.tiles = {{"Random"},      {"FishRed"},           {"Channel_In", "2"}, {"Channel_Out"},
                      {"BlackPearlCreator"}, {"BlackPearlCollector"}, {"IceBlock_0"},      {"Mystery"},
                      {""},            {"Line_Left", "4"}};
    document.objects = {
        {1, 0, 240},     // bottom-left
        {2, 160, 80},    // top-right
        {3, 80, 160, },  // centre, channel pair 2
        {4, 80, 160},    // no "Group": pair 0
        {5, 80, 0},      // creator just above the board
        {5, 80, 80},     // creator inside the board: dropped
        {6, 160, 320},   // collector just below the board
        {6, 160, 240},   // collector inside the board: dropped
        {2, 0, 0},       // a fish above the board: dropped
        {2, 0, 320},     // below: dropped
        {2, 240, 240},   // right of the board: dropped
        {2, -80, 240},   // left: dropped
        {8, 0, 240},     // unknown piece name: dropped
        {9, 0, 240},     // tile without a name: dropped
        {0, 0, 240},     // no tile at all: dropped
        {77, 0, 240},    // a gid no tileset has: dropped
        {7, 119.9, 200}, // 1.4988 rounds to 1; 3 − 2.5 rounds away from zero to 1
        {10, 40, 280},   // 0.5 → 1 and 3 − 3.5 = −0.5 → −1: off the board for a wall
        {10, 39.9, 79.9},// 0.499 → 0 and 3 − 0.999 → 2: only "Channel" tiles read "Group"
    };
    engine::TMXTiledMap* map = engine::TMXTiledMap::createWithXML(document.text());
    ASSERT_NE(map, nullptr);
    const std::vector<Placed> expected = {
        {"Random", 0, 0, 0, false, {Random, 0, 0}},
        {"FishRed", 2, 2, 8, false, {FishRed, 0, 0}},
        {"Channel_In", 1, 1, 4, false, {Channel, ChannelIn, 2}},
        {"Channel_Out", 1, 1, 4, false, {Channel, ChannelOut, 0}},
        {"BlackPearlCreator", 1, 3, 10, true, {}},
        {"BlackPearlCollector", 2, -1, -1, false, {BlackPearlCollector, 0, 0}},
        {"IceBlock_0", 1, 1, 4, false, {IceBlock, 5, 0}},
        {"Line_Left", 0, 2, 6, false, {Line, 3, 0}},
    };
    EXPECT_EQ(placed(LevelObjects::read(map)), expected);
}

TEST_F(LevelObjectsTest, MapsWithoutAPlaceableGroupGiveNoObjects) {
    EXPECT_TRUE(LevelObjects::read(nullptr).empty());

    LevelDocument flat;
    flat.tiles = {{"FishRed"}};
    flat.objects = {{1, 0, 80}};
    flat.tileWidth = 0;
    EXPECT_TRUE(LevelObjects::read(engine::TMXTiledMap::createWithXML(flat.text())).empty());

    const std::string noGroup = R"(<map width="3" height="3" tilewidth="80" tileheight="80">
 <objectgroup name="Pieces"><object gid="1" x="0" y="80"/></objectgroup></map>)";
    EXPECT_TRUE(LevelObjects::read(engine::TMXTiledMap::createWithXML(noGroup)).empty());
}

TEST_F(LevelObjectsTest, GridCellRoundsHalvesAwayFromZero) {
    struct Case {
        double x, y;
        std::optional<GridCell> expected;
    };
    const Case cases[] = {
        {0, 640, GridCell{0, 0}},     {560, 80, GridCell{7, 7}},    {40, 600, GridCell{1, 1}},
        {-40, 680, GridCell{-1, -1}}, {-39, 679, GridCell{0, 0}},   {1e300, 80, std::nullopt},
        {0, std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(LevelObjects::gridCell(c.x, c.y, 80, 80, 8), c.expected);
    }
    EXPECT_EQ(LevelObjects::gridCell(0, 0, 0, 80, 8), std::nullopt);
    EXPECT_EQ(LevelObjects::gridCell(0, 0, 80, -80, 8), std::nullopt);
}

TEST_F(LevelObjectsTest, PieceNamesGiveKindAndStatus) {
    struct Case {
        const char* name;
        std::optional<ElementSpec> spec;
    };
    const Case cases[] = {
        {"Random", ElementSpec{Random, 0}},
        {"FishWhite", ElementSpec{FishWhite, 0}},
        {"SadFish", ElementSpec{SadFish, 0}},
        {"ColorfulFish", ElementSpec{ColorfulFish, 0}},
        {"Hedgehog_2", ElementSpec{Hedgehog, 2}},
        {"IceBlock_5", ElementSpec{IceBlock, 0}},
        {"IceBlock_2", ElementSpec{IceBlock, 3}},
        {"IceBlock_0", ElementSpec{IceBlock, 5}},
        {"HermitCrab_1", ElementSpec{HermitCrab, 1}},
        {"TortoiseEgg_1", ElementSpec{TortoiseEgg, 1}},
        {"SnailWayBegin", ElementSpec{SnailWayEnds, 0}},
        {"SnailWayEnd", ElementSpec{SnailWayEnds, 1}},
        {"SeaGrassStackLeft", ElementSpec{SeaGrassStack, OrientationLeft}},
        {"Conveyor_Down", ElementSpec{Conveyor, OrientationDown}},
        {"ConveyorEnd_Right", ElementSpec{ConveyorEnd, OrientationRight}},
        {"DoorClose", ElementSpec{Door, 0}},
        {"DoorOpen", ElementSpec{Door, 1}},
        {"JellyfishPink", ElementSpec{JellyfishPink, 0}},
        {"JellyfishColor", ElementSpec{JellyfishColor, 0}},
        {"Line_Top", ElementSpec{Line, 0}},
        {"Line_Bottom", ElementSpec{Line, 2}},
        {"Reef", ElementSpec{Reef, 0}},
        {"Dolphin", ElementSpec{Dolphin, 0}},
        {"Octopus", ElementSpec{Octopus, 0}},
        // Target-style names, the predator, the creator and other spellings name no piece.
        {"Hedgehog", std::nullopt},
        {"IceBlock", std::nullopt},
        {"Piranha", std::nullopt},
        {"BlackPearlCreator", std::nullopt},
        {"fishred", std::nullopt},
        {"FishRed ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PieceNames::piece(c.name), c.spec) << '"' << c.name << '"';
    }
}

}  // namespace
