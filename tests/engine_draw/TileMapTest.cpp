// The tile-map reader on a level document: map properties, tile properties by gid and objects.
#include <string>

#include "engine/io/FileUtils.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "tests/engine_draw/DrawFixture.h"

using namespace engine;

namespace {

// The first tileset numbers its tiles from 1, so its id 4 would be gid 5, but the second tileset
// starts at 5 and takes that gid over. The second object's gid, 2684354565, is 0xA0000005: tile 5
// with two flip bits set. "Score" has its value as element text, and the third object has neither
// gid nor size.
const char* kLevel = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" width="9" height="10" tilewidth="83" tileheight="83">
 <properties>
  <property name="Type" value="1"/>
  <property name="Limit" value="25"/>
  <property name="Target" value="3,20;4,15"/>
  <property name="Score">1000,2000,3000</property>
 </properties>
 <tileset firstgid="1" name="pieces" tilewidth="83" tileheight="83">
  <tile id="0"><properties><property name="Type" value="RedFish"/></properties></tile>
  <tile id="4"><properties><property name="Type" value="Portal"/><property name="Group" value="2"/></properties></tile>
 </tileset>
 <tileset firstgid="5" name="extras" tilewidth="83" tileheight="83">
  <tile id="0"><properties><property name="Type" value="Ice"/></properties></tile>
 </tileset>
 <layer name="Ground" width="9" height="10"><data encoding="csv">1,1,1</data></layer>
 <objectgroup name="Elements">
  <properties><property name="Kind" value="board"/></properties>
  <object id="1" gid="1" x="0" y="83" width="83" height="83"/>
  <object id="2" name="exit" type="door" gid="2684354565" x="166" y="249" width="83" height="83">
   <properties><property name="Group" value="7"/></properties>
  </object>
  <object id="3" x="10.5" y="20"/>
 </objectgroup>
 <objectgroup name="Empty"/>
</map>)";

using TileMapTest = DrawTest;

TEST_F(TileMapTest, ReadsMapSizeAndProperties) {
    TMXTiledMap* map = TMXTiledMap::createWithXML(kLevel);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), Size(9, 10));
    EXPECT_EQ(map->getTileSize(), Size(83, 83));
    EXPECT_EQ(map->getProperty("Type").asString(), "1");
    // Numbers aren't recognised while reading. Conversion happens at the call, as with asInt() on
    // "Limit" below, so a list such as "Target" arrives unsplit.
    EXPECT_EQ(map->getProperty("Type").getType(), Value::Type::STRING) << "properties are text";
    EXPECT_EQ(map->getProperty("Limit").asInt(), 25);
    EXPECT_EQ(map->getProperty("Target").asString(), "3,20;4,15");
    EXPECT_EQ(map->getProperty("Score").asString(), "1000,2000,3000") << "element text";
    // A property that isn't there reads as a null value, so callers can ask without checking
    // first.
    EXPECT_TRUE(map->getProperty("Boss").isNull());
}

TEST_F(TileMapTest, TilePropertiesComeFromTheTilesetThatOwnsTheGid) {
    TMXTiledMap* map = TMXTiledMap::createWithXML(kLevel);
    ASSERT_NE(map, nullptr);
    // A null type marks a gid that must have no properties.
    struct Case {
        uint32_t gid;
        const char* type;
    };
    // The top bits of a gid hold flips and are dropped before the lookup: 0x80000001 becomes 1 and
    // 0xE0000005 becomes 5. Gid 2 lies in the first tileset but declares nothing, 0 is an empty
    // cell, and 99 matches no declared tile.
    for (Case c : {Case{1, "RedFish"}, Case{0x80000001u, "RedFish"}, Case{5, "Ice"} /* not pieces' id 4 */,
                   Case{0xE0000005u, "Ice"}, Case{2, nullptr}, Case{0, nullptr}, Case{99, nullptr}}) {
        Value properties = map->getPropertiesForGID(c.gid);
        if (!c.type) {
            EXPECT_TRUE(properties.isNull()) << c.gid;
            continue;
        }
        // The type is asserted before the value is read as a map, so a wrong gid fails with its
        // number in the message.
        ASSERT_EQ(properties.getType(), Value::Type::MAP) << c.gid;
        EXPECT_EQ(properties.asValueMap().at("Type").asString(), c.type) << c.gid;
    }
}

TEST_F(TileMapTest, ObjectsKeepTheDocumentsValuesAndUnits) {
    TMXTiledMap* map = TMXTiledMap::createWithXML(kLevel);
    ASSERT_NE(map, nullptr);
    TMXObjectGroup* elements = map->getObjectGroup("Elements");
    ASSERT_NE(elements, nullptr);
    EXPECT_EQ(elements->getProperty("Kind").asString(), "board");
    const ValueVector& objects = elements->getObjects();
    ASSERT_EQ(objects.size(), 3u);
    const ValueMap& first = objects[0].asValueMap();
    EXPECT_EQ(first.at("x").asFloat(), 0);
    // The y is kept as in the document and isn't turned into the engine's upward direction. For
    // the top-left tile the bottom edge is one tile height down: 83.
    EXPECT_EQ(first.at("y").asFloat(), 83) << "downward, to a tile object's bottom edge";
    EXPECT_EQ(first.at("width").asFloat(), 83);
    EXPECT_EQ(first.at("gid").asInt(), 1);
    const ValueMap& door = objects[1].asValueMap();
    // The raw gid is above 2147483647, so it doesn't fit a signed 32-bit integer and has to be
    // read as 64-bit or unsigned.
    EXPECT_EQ(door.at("gid").asInt64(), 2684354565) << "flip bits kept as written";
    // The raw gid can be passed on as it is, since the lookup strips the flip bits itself:
    // 0xA0000005 becomes 5, which the second tileset owns.
    EXPECT_EQ(map->getPropertiesForGID(door.at("gid").asUnsignedInt()).asValueMap().at("Type").asString(), "Ice");
    // An object's custom properties sit in the same map as its attributes, so both are read by
    // plain name.
    EXPECT_EQ(door.at("Group").asString(), "7");
    EXPECT_EQ(door.at("type").asString(), "door");
    EXPECT_EQ(elements->getObject("exit").at("x").asFloat(), 166);
    const ValueMap& plain = objects[2].asValueMap();
    EXPECT_FLOAT_EQ(plain.at("x").asFloat(), 10.5f);
    // This object writes no width and no gid, yet both keys are present with 0. Code can read them
    // without testing for the key, and a gid of 0 tells a plain object from a tile.
    EXPECT_EQ(plain.at("width").asFloat(), 0);
    EXPECT_EQ(plain.at("gid").asInt(), 0) << "not a tile object";
    // A group without objects exists and is empty; a group that isn't in the document is null.
    ASSERT_NE(map->getObjectGroup("Empty"), nullptr);
    EXPECT_TRUE(map->getObjectGroup("Empty")->getObjects().empty());
    EXPECT_EQ(map->getObjectGroup("Missing"), nullptr);
}

TEST_F(TileMapTest, ReadsTheFirstTryOutLevelDocument) {
    std::string text =
        FileUtils::getInstance()->getStringFromFile(std::string(MARIVELL_SOURCE_DIR) + "/tests/support/levels/level_1.tmx");
    // Separates a file that can't be read from one that can't be parsed, which the null check
    // below would not tell apart.
    ASSERT_FALSE(text.empty());
    TMXTiledMap* map = TMXTiledMap::createWithXML(text);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), Size(7, 7));
    EXPECT_EQ(map->getTileSize(), Size(80, 80));
    EXPECT_EQ(map->getProperty("Limit").asString(), "20");
    EXPECT_EQ(map->getProperty("Target").asString(), "FishRed:15,FishBlue:15");
    EXPECT_TRUE(map->getProperty("Boss").isNull());
    // A null group means that the tile has no "Group" property.
    struct Case {
        uint32_t gid;
        const char* type;
        const char* group;
    };
    for (Case c : {Case{1, "Random", nullptr}, Case{8, "IceBlock_4", nullptr}, Case{10, "Channel_In", "1"},
                   Case{11, "Channel_Out", "1"}}) {
        Value properties = map->getPropertiesForGID(c.gid);
        ASSERT_EQ(properties.getType(), Value::Type::MAP) << c.gid;
        const ValueMap& tile = properties.asValueMap();
        EXPECT_EQ(tile.at("Type").asString(), c.type);
        // count() comes first because at() throws on a missing key. An absent group then compares
        // as an empty string on both sides.
        EXPECT_EQ(tile.count("Group") ? tile.at("Group").asString() : std::string(), c.group ? c.group : "");
    }
    TMXObjectGroup* elements = map->getObjectGroup("Elements");
    ASSERT_NE(elements, nullptr);
    ASSERT_EQ(elements->getObjects().size(), 49u) << "one object per cell of the 7 × 7 board";
    const ValueMap& last = elements->getObjects().back().asValueMap();
    // The last object is in column 6 and row 6, counted from 0: its left edge is 6 × 80 = 480 and
    // its lower edge (6 + 1) × 80 = 560.
    EXPECT_EQ(last.at("x").asFloat(), 480);
    EXPECT_EQ(last.at("y").asFloat(), 560) << "the bottom row's lower edge, from the top";
    EXPECT_EQ(last.at("gid").asInt(), 1);
}

TEST_F(TileMapTest, MalformedTextGivesNull) {
    // Besides text that isn't XML or breaks off, this covers well-formed documents whose root
    // isn't a map.
    for (const char* bad : {"", "not xml at all", "<map width=\"3\"", "<tileset/>", "<?xml version=\"1.0\"?><root/>"})
        EXPECT_EQ(TMXTiledMap::createWithXML(bad), nullptr) << bad;
    std::string truncated(kLevel);
    // Half of the level holds a proper start with readable properties. The reader must still
    // return null rather than a map with part of its content.
    EXPECT_EQ(TMXTiledMap::createWithXML(truncated.substr(0, truncated.size() / 2)), nullptr);
}

TEST_F(TileMapTest, ExternalTilesetsAreReadThroughTheSearchPaths) {
    // The tileset file has no first gid of its own; the map that refers to it supplies one. Its
    // tile 2 is therefore gid 10 + 2 = 12.
    writeFile(
        "ext.tsx",
        R"(<tileset name="ext"><tile id="2"><properties><property name="Type" value="Stone"/></properties></tile></tileset>)");
    TMXTiledMap* map = TMXTiledMap::createWithXML(
        R"(<map width="1" height="1" tilewidth="8" tileheight="8"><tileset firstgid="10" source="ext.tsx"/><tileset firstgid="20" source="gone.tsx"/></map>)");
    // The second tileset file doesn't exist, and the map still loads. Only lookups in that tileset
    // come back null, such as gid 20 + 2 = 22.
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getPropertiesForGID(12).asValueMap().at("Type").asString(), "Stone");
    EXPECT_TRUE(map->getPropertiesForGID(22).isNull());
}

}  // namespace
