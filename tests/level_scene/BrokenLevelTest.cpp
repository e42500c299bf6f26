// Levels that cannot be played are refused, and the player lands on the map with a message.
#include "app/LevelLoading.h"
#include "app/LoadingScene.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "level/scene/GameScene.h"
#include "map/MenuScene.h"
#include "tests/support/LevelDocument.h"
#include "tests/support/LevelSceneFixture.h"
#include "engine/scene/Label.h"

namespace {

using BrokenLevelTest = LevelSceneTest;

// The defaults make a playable level, so a case that changes one thing is refused for that thing
// alone.
struct LevelChange {
    std::vector<std::pair<std::string, std::string>> properties = {
        {"Limit", "10"}, {"Target", "FishRed:5"}, {"Element", "FishRed,FishGreen,FishBlue"}, {"Score", "100,200,300"}};
    int columns = 3, rows = 3;
    // The position in this list decides the tile number: the first piece is gid 1, the second gid
    // 2.
    std::vector<std::string> pieces = {"Random"};   // placed on every cell, in order
};

// An existing property is overwritten in place and a missing one appended, so a name appears only
// once in the level text.
void setProperty(LevelChange& level, const std::string& name, const std::string& value) {
    for (auto& p : level.properties)
        if (p.first == name) {
            p.second = value;
            return;
        }
    level.properties.push_back({name, value});
}

void dropProperty(LevelChange& level, const std::string& name) {
    // Dropping a name that is not there changes nothing.
    std::erase_if(level.properties, [&](const auto& p) { return p.first == name; });
}

std::string text(const LevelChange& level) {
    LevelDocument doc;
    doc.columns = level.columns;
    doc.rows = level.rows;
    doc.properties = level.properties;
    for (const std::string& piece : level.pieces) doc.tiles.push_back(LevelTile(piece));
    // Objects are written for at most 9 × 9 cells while the map header keeps the full size. A
    // level of 100000 rows thus states that height but carries only 27 objects.
    for (int row = 0; row < std::min(level.rows, 9); ++row)
        for (int col = 0; col < std::min(level.columns, 9); ++col)
            for (int gid = 1; gid <= static_cast<int>(level.pieces.size()); ++gid)
                doc.objects.push_back({gid, col * 80.0, (level.rows - row) * 80.0});
    return doc.text();
}

// The third number of the Boss value is the hit points, and the targets are kinds without counts.
// The boss cases below each spoil one of these.
LevelChange bossLevel() {
    LevelChange level;
    setProperty(level, "Boss", "Boss_2,1,500");
    setProperty(level, "Target", "FishRed,FishBlue");
    return level;
}

// The text of the player message showing over a scene, "" when none shows.
engine::Label* labelIn(engine::Node* node) {
    // The node itself is tried before its children, depth first, so the first label found in tree
    // order wins.
    if (auto* label = dynamic_cast<engine::Label*>(node)) return label;
    for (engine::Node* child : node->getChildren())
        if (engine::Label* label = labelIn(child)) return label;
    return nullptr;
}

std::string messageText(engine::Node* scene) {
    // Both a missing box and a box without a label read as an empty text, which lets a test check
    // that the message has gone.
    engine::Node* box = findNodeByPath(scene, "MyGlobalMsgBox");
    engine::Label* label = box ? labelIn(box) : nullptr;
    return label ? label->getString() : "";
}

std::string withoutElements(std::string tmx) {
    const std::string group = "name=\"Elements\"";
    // The group name must occur in the text, since replace throws when find returns npos.
    tmx.replace(tmx.find(group), group.size(), "name=\"Pieces\"");
    return tmx;
}

std::string withoutObjects(const LevelChange& level) {
    LevelChange empty = level;
    // With no rows the object loop in text() does not run, but the tiles and properties are still
    // written.
    empty.rows = 0;   // no object placed ...
    std::string tmx = text(empty);
    const std::string size = "height=\"0\"";
    tmx.replace(tmx.find(size), size.size(), "height=\"3\"");   // ... on a 3 × 3 map
    return tmx;
}

// If either base level were refused, the refusals in the table below would prove nothing.
TEST_F(BrokenLevelTest, APlayableLevelIsTheBaseOfTheTable) {
    EXPECT_NE(createLevel(text(LevelChange{})), nullptr);
    EXPECT_NE(createLevel(text(bossLevel())), nullptr);
}

TEST_F(BrokenLevelTest, EachBrokenLevelIsRefused) {
    struct Case {
        const char* what;
        std::string tmx;
    };
    std::vector<Case> cases;
    cases.push_back({"no level text", ""});
    // The text breaks off in the middle of an attribute, so it is not even well-formed XML.
    cases.push_back({"no tile map", "<map width=\"3\" height="});
    cases.push_back({"no \"Elements\" group", withoutElements(text(LevelChange{}))});
    {
        LevelChange level;
        level.columns = 0;
        cases.push_back({"no column", text(level)});
    }
    cases.push_back({"no cell on the board", withoutObjects(LevelChange{})});
    {
        LevelChange level;
        level.columns = 17;
        cases.push_back({"17 columns", text(level)});
        // Back to three columns, so that the row count is the only thing wrong in the next case.
        level.columns = 3;
        level.rows = 100000;
        cases.push_back({"a damaged row count", text(level)});
    }
    {
        LevelChange level = bossLevel();
        // The base value is 500, so only the hit points change: first to 0, then left out
        // altogether.
        setProperty(level, "Boss", "Boss_2,1,0");
        cases.push_back({"a boss without hit points", text(level)});
        setProperty(level, "Boss", "Boss_2,1");
        cases.push_back({"a boss with no hit points given", text(level)});
    }
    {
        LevelChange level = bossLevel();
        // Both pieces are placed on every cell, so the butterfly joins the random fish instead of
        // replacing them.
        level.pieces = {"Random", "Butterfly"};
        cases.push_back({"a boss level with a butterfly", text(level)});
    }
    {
        LevelChange level = bossLevel();
        dropProperty(level, "Target");
        cases.push_back({"a boss level without target kinds", text(level)});
    }
    {
        LevelChange level;
        // One entry has an unknown name and the other a count that is no number, so neither leaves
        // a target to collect.
        setProperty(level, "Target", "Nothing:5,FishRed:many");
        cases.push_back({"a collect level whose targets name nothing", text(level)});
    }
    {
        LevelChange level;
        // The three score cases share one level. Once the property is dropped, the last call
        // appends it anew with its third score at 0.
        setProperty(level, "Score", "100,200");
        cases.push_back({"two star scores", text(level)});
        dropProperty(level, "Score");
        cases.push_back({"no star score", text(level)});
        setProperty(level, "Score", "100,200,0");
        cases.push_back({"a third star score of 0", text(level)});
    }
    {
        LevelChange level;
        // Both names are piece kinds, but neither is a colour fish that could refill the board.
        setProperty(level, "Element", "Hedgehog_0,CoralSeed");
        cases.push_back({"a refill without colour fish", text(level)});
        dropProperty(level, "Element");
        cases.push_back({"no refill table", text(level)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Refusal means that create returns null, not a half-built scene.
        EXPECT_EQ(createLevel(c.tmx), nullptr);
    }
}

TEST_F(BrokenLevelTest, TheLoaderFallsBackToTheMapWithAMessage) {
    // An empty text is the simplest level that cannot be opened; the loader must then leave for
    // the map by itself.
    useLevelText("");
    engine::Director::getInstance()->replaceScene(LevelLoading::create(5, false, false, false));
    advance(0.5);
    auto* map = dynamic_cast<MenuScene*>(scene());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(messageText(map), LocalLanguage::getInstance()->localizedString("LoadFailed"));
    // The message takes itself down, so after another 1.6 seconds the map shows none.
    advance(1.6);
    EXPECT_EQ(messageText(map), "");
}

TEST_F(BrokenLevelTest, TheLoaderOpensAPlayableLevel) {
    useLevelText(text(LevelChange{}));
    engine::Director::getInstance()->replaceScene(LevelLoading::create(5, false, false, false));
    advance(0.5);
    ASSERT_NE(game(), nullptr);
    // The index given to the loader has to reach the scene it opens.
    EXPECT_EQ(game()->levelIndex, 5);
}

}  // namespace
