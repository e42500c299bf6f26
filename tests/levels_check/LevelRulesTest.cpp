// The content rules of one document, on small documents that each break one rule.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "tests/support/LevelDocument.h"
#include "tools/levels/check/LevelRules.h"

namespace {

using LevelRulesTest = HarnessTest;

// Checks the content rules by taking a document that keeps them all, changing one thing and
// comparing the set of broken rules with the expected one. Document holds the good defaults and
// writes them out as text, a case changes its fields, and the text goes through the same reader
// for every case before the rules see it. Levels and training maps have separate tables of cases,
// because they are checked by different functions. The last two tests cover how a violation is
// printed and how level numbers map to kinds and lessons. When a default changes, every case built
// on it has to be looked at again.
constexpr const char* kTiledAttributes = " renderorder=\"right-down\" infinite=\"0\" nextlayerid=\"2\" nextobjectid=\"1\"";

// A 5 × 5 collect level of random cells; cases change what they break.
struct Document {
    // Both the tile size and the step between creator columns, so a case that sets 80 moves the
    // creators along with the grid.
    int tile = 84;
    // A map, so a case can replace, extend or erase one property by name and leave the others
    // alone.
    std::map<std::string, std::string> properties = {{"Limit", "20"},
                                                     {"Target", "FishRed:10"},
                                                     {"Element", "FishRed,FishGreen,FishBlue,FishYellow"},
                                                     {"Score", "100,200,300"}};
    // Cases may add a sixth row. The document still declares five, so such a row lies below the
    // board, which is where the pearl collectors go.
    std::vector<std::string> rows = std::vector<std::string>(5, "Random Random Random Random Random");
    std::vector<std::pair<std::string, int>> creators;   // a piece name one row above the board, at a column

    // Builds the text anew from the fields on each call and changes nothing in the Document.
    std::string text() const {
        LevelDocument doc;
        doc.tileWidth = doc.tileHeight = tile;
        // Fixed at five and not taken from rows.size(), or a collector row added by a case would
        // become part of the board.
        doc.rows = 5;
        doc.properties.assign(properties.begin(), properties.end());
        doc.placeRows(rows);
        for (const auto& [name, column] : creators) {
            // Added as a new tile after the rows are placed. Tile numbers count from 1, so the
            // size after adding is the number of the tile just added.
            doc.tiles.emplace_back(name);
            // A tile object is placed by its bottom left corner, so y = 0 puts it just above the
            // top row. Column 2 with 84-point tiles gives x = 168.
            doc.objects.push_back({int(doc.tiles.size()), double(column * tile), 0});
        }
        // The attributes Tiled writes and the level reader ignores.
        std::string text = doc.text();
        const std::string orientation = "orientation=\"orthogonal\"";
        // The attributes go in right behind the orientation, which must be in the text: if it were
        // not found, replace would throw out_of_range.
        if (tiled) text.replace(text.find(orientation), orientation.size(), orientation + kTiledAttributes);
        return text;
    }
    // False leaves these attributes out, which breaks the "tiled" rule and nothing else.
    bool tiled = true;
};

// A set of names, so a rule broken in many cells counts once. The cases fix which rules break, not
// how often.
std::set<std::string> rulesBroken(const Violations& found) {
    std::set<std::string> rules;
    for (const Violation& violation : found) rules.insert(violation.rule);
    return rules;
}

// Used only for failure messages, where the rule names alone would not show the place and the
// detail.
std::string lines(const Violations& found) {
    std::string text;
    for (const Violation& violation : found) text += violation.line() + "\n";
    return text;
}

// Rows count from 0 at the top and the row must exist already. An extra row is added with
// push_back instead.
void setRow(Document& doc, int row, const std::string& line) { doc.rows[size_t(row)] = line; }

// One change to a fresh Document and the single rule it may break.
struct Case {
    const char* what;
    // Most cases use 4, which is a moves level without a lesson, so neither the kind nor the
    // lesson rule gets in their way.
    int level;                              // the chart kind comes from it: 4 step, 9 time, 15 boss, 5 lesson
    std::function<void(Document&)> change;
    const char* rule;                       // "" for a document that keeps every rule
};

// Sets both properties together, since the default Target FishRed:10 has a count and a boss level
// lists bare kinds. It leaves Type alone.
void boss(Document& doc, const std::string& boss, const std::string& target) {
    doc.properties["Boss"] = boss;
    doc.properties["Target"] = target;
}

// Several cases come in pairs that differ in one detail. A pearl creator at column 1 over a
// collector at column 1 keeps the rules, while the same creator over a collector at column 0
// breaks "pearl-reach". Likewise a channel from row 1 down to row 3 of one column is accepted over
// a gap, but one from row 4 up to row 0 breaks "channel-down". When a rule is loosened or
// tightened, both halves of its pair have to be looked at.
TEST_F(LevelRulesTest, EachDocumentBreaksOnlyItsRule) {
    // A case that needs more than one change makes them all, so that only its own rule is left
    // broken. A time level sets Type and also a limit of 90, which would be too long for moves.
    // Limits are tested just outside their range: 7 and 61 for the 8 to 60 moves, 301 for seconds.
    // A target must be within reach of the board: three sharks are asked for where one is placed
    // and none refill. The cases with an empty rule guard against a rule that reports too much.
    const Case cases[] = {
        {"a plain moves level", 4, [](Document&) {}, ""},
        {"a time level", 9, [](Document& d) { d.properties["Type"] = "Time", d.properties["Limit"] = "90"; }, ""},
        {"a boss level", 15, [](Document& d) { boss(d, "Boss_1,1,50", "FishRed,FishGreen"); }, ""},
        {"a booster with work to do", 4, [](Document& d) { d.properties["Props"] = "Hammer", setRow(d, 2, "Random HermitCrab_0 Random Random Random"); }, ""},
        {"a 2 × 2 piece over empty cells", 4, [](Document& d) { setRow(d, 3, ". . Random Random Random"), setRow(d, 4, "Dolphin . Random Random Random"); }, ""},
        {"ten columns", 4, [](Document& d) { for (auto& r : d.rows) r += " Random Random Random Random Random"; }, "size"},
        {"80-point tiles", 4, [](Document& d) { d.tile = 80; }, "tiled"},
        {"a map element Tiled did not write", 4, [](Document& d) { d.tiled = false; }, "tiled"},
        {"a moves slot with a Type", 4, [](Document& d) { d.properties["Type"] = "Time", d.properties["Limit"] = "90"; }, "kind"},
        {"a time slot without Type", 9, [](Document&) {}, "kind"},
        {"a boss slot without a boss", 15, [](Document&) {}, "kind"},
        {"a boss on a moves slot", 4, [](Document& d) { boss(d, "Boss_1,1,50", "FishRed"); }, "kind"},
        {"61 moves", 4, [](Document& d) { d.properties["Limit"] = "61"; }, "limit"},
        {"7 moves", 4, [](Document& d) { d.properties["Limit"] = "7"; }, "limit"},
        {"301 seconds", 9, [](Document& d) { d.properties["Type"] = "Time", d.properties["Limit"] = "301"; }, "limit"},
        {"scores out of order", 4, [](Document& d) { d.properties["Score"] = "100,300,200"; }, "score"},
        {"two scores", 4, [](Document& d) { d.properties["Score"] = "100,200"; }, "score"},
        {"two colours", 4, [](Document& d) { d.properties["Element"] = "FishRed,FishGreen"; }, "element"},
        {"a refill name of no refill", 4, [](Document& d) { d.properties["Element"] += ",Shark"; }, "element"},
        {"a booster with nothing to act on", 4, [](Document& d) { d.properties["Props"] = "Torch"; }, "props"},
        {"no booster of that name", 4, [](Document& d) { d.properties["Props"] = "Spade"; }, "props"},
        {"a colour target not refilled", 4, [](Document& d) { d.properties["Target"] = "FishWhite:5"; }, "target"},
        {"more sharks than the board holds", 4, [](Document& d) { d.properties["Target"] = "Shark:3", setRow(d, 0, "Shark Random Random Random Random"); }, "target"},
        {"hedgehogs from nowhere", 4, [](Document& d) { d.properties["Target"] = "Hedgehog:5"; }, "target"},
        {"five targets", 4, [](Document& d) { d.properties["Element"] += ",FishPurple", d.properties["Target"] = "FishRed:1,FishGreen:1,FishBlue:1,FishYellow:1,FishPurple:1"; }, "target"},
        {"a bare kind on a collect level", 4, [](Document& d) { d.properties["Target"] = "FishRed"; }, "target"},
        {"pearls without a collector", 4, [](Document& d) { d.properties["Target"] = "BlackPearl:1", d.creators = {{"BlackPearlCreator", 0}}; }, "target"},
        {"a turtle with one kind", 15, [](Document& d) { boss(d, "Boss_3,1,50", "FishRed"); }, "target"},
        {"a thirteenth boss", 15, [](Document& d) { boss(d, "Boss_13,1,50", "FishRed"); }, "boss"},
        {"a boss without hit points", 15, [](Document& d) { boss(d, "Boss_2,1,0", "FishRed"); }, "boss"},
        {"a snail way without its end", 4, [](Document& d) { setRow(d, 2, "SnailWayBegin SnailWay SnailWay Random Random"); }, "snail"},
        {"a snail off the ways", 4, [](Document& d) { setRow(d, 2, "Snail Random Random Random Random"); }, "snail"},
        {"a belt without its end", 4, [](Document& d) { setRow(d, 2, "Random+Conveyor_Right Random Random Random Random"); }, "conveyor"},
        {"a channel without its exit", 4, [](Document& d) { setRow(d, 2, "Random+Channel_In Random Random Random Random"); }, "channel"},
        {"an eel house without eels", 4, [](Document& d) { setRow(d, 2, "Random+ElectricEelHouse Random Random Random Random"); }, "eel"},
        {"a 2 × 2 piece off the board", 4, [](Document& d) { setRow(d, 4, "Random Random Random Random Dolphin"); }, "2x2"},
        {"a 2 × 2 piece over fish", 4, [](Document& d) { setRow(d, 4, "FireStack Random Random Random Random"); }, "2x2"},
        {"a hedgehog about to leave", 4, [](Document& d) { setRow(d, 2, "Hedgehog_2 Random Random Random Random"); }, "hedgehog"},
        {"a butterfly in the top row", 4, [](Document& d) { setRow(d, 0, "Butterfly Random Random Random Random"); }, "butterfly"},
        {"a butterfly on a boss level", 15, [](Document& d) { boss(d, "Boss_1,1,50", "FishRed"), setRow(d, 4, "Butterfly Random Random Random Random"); }, "butterfly"},
        {"a pearl creator without pearl targets", 4, [](Document& d) { d.creators = {{"BlackPearlCreator", 2}}; }, "pearl"},
        {"hedgehogs the board can grow", 4, [](Document& d) { d.properties["Target"] = "Hedgehog:1", setRow(d, 2, "Hedgehog_1 Hedgehog_1 Hedgehog_1 Random Random"); }, ""},
        {"more hedgehogs than can grow up", 4, [](Document& d) { d.properties["Target"] = "Hedgehog:1", d.properties["Element"] += ",Hedgehog_0:3"; }, "hedgehog-reach"},
        {"more hedgehogs than a time level grows", 9, [](Document& d) { d.properties["Type"] = "Time", d.properties["Limit"] = "90", d.properties["Target"] = "Hedgehog:2", setRow(d, 2, "Hedgehog_1 Hedgehog_1 Hedgehog_1 Hedgehog_1 Hedgehog_1"); }, "hedgehog-reach"},
        {"pearls from a creator over a collector", 4, [](Document& d) { d.properties["Target"] = "BlackPearl:2", d.creators = {{"BlackPearlCreator", 1}}, d.rows.push_back(". BlackPearlCollector . . ."); }, ""},
        {"a creator over no collector", 4, [](Document& d) { d.properties["Target"] = "BlackPearl:2", d.creators = {{"BlackPearlCreator", 1}}, d.rows.push_back("BlackPearlCollector . . . ."); }, "pearl-reach"},
        {"a collector under a short column", 4, [](Document& d) { d.properties["Target"] = "BlackPearl:2", d.creators = {{"BlackPearlCreator", 0}}, setRow(d, 4, ". Random Random Random Random"), d.rows.push_back("BlackPearlCollector . . . ."); }, "pearl-reach"},
        {"a starting pearl over no collector", 4, [](Document& d) { d.properties["Target"] = "BlackPearl:1", setRow(d, 2, "Random Random BlackPearl Random Random"), d.rows.push_back("BlackPearlCollector . . . ."); }, "pearl-reach"},
        {"a channel carrying down over a gap", 4, [](Document& d) { setRow(d, 1, "Random+Channel_In Random Random Random Random"), setRow(d, 2, ". Random Random Random Random"), setRow(d, 3, "Random+Channel_Out Random Random Random Random"); }, ""},
        {"a channel carrying up", 4, [](Document& d) { setRow(d, 4, "Random+Channel_In Random Random Random Random"), setRow(d, 0, "Random Random Random Random Random+Channel_Out"); }, "channel-down"},
        {"cells under a channel entrance", 4, [](Document& d) { setRow(d, 1, "Random+Channel_In Random Random Random Random"), setRow(d, 3, "Random Random Random Random Random+Channel_Out"); }, "reach"},
        {"venom in the second row", 4, [](Document& d) { setRow(d, 1, "Random Venom Random Random Random"); }, "grower-row"},
        {"a seagrass grower in the top row", 4, [](Document& d) { setRow(d, 0, "Random Random SeaGrassStackDown Random Random"); }, "grower-row"},
        {"a random lesson board", 5, [](Document&) {}, "lesson"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Document for each case, so no change carries over to the next.
        Document doc;
        c.change(doc);
        const std::optional<CheckedLevel> level = readCheckedLevel(doc.text(), false);
        // Even a document that breaks a rule must be readable. An ASSERT leaves the test function,
        // so the cases after a failed one do not run.
        ASSERT_TRUE(level);
        const Violations found = content_rules::checkLevel(*level, c.level);
        // Tests the first character, so an empty rule name gives an empty set and not a set
        // holding an empty name.
        const std::set<std::string> expected = *c.rule ? std::set<std::string>{c.rule} : std::set<std::string>{};
        // Comparing the sets for equality catches a rule that stays silent as well as a second one
        // that also reports.
        EXPECT_EQ(rulesBroken(found), expected) << lines(found);
        // Each violation must also name the level number passed in, not one taken from the
        // document.
        for (const Violation& violation : found) EXPECT_EQ(violation.where, "level " + std::to_string(c.level));
    }
}

TEST_F(LevelRulesTest, TrainingMapsHoldOnlyWhatIsRead) {
    // Has no level number, unlike Case, because each document is checked as training map 3.
    struct TrainingCase {
        const char* what;
        std::function<void(Document&)> change;
        const char* rule;
    };
    const TrainingCase cases[] = {
        {"refill and scores", [](Document&) {}, ""},
        {"a limit", [](Document& d) { d.properties["Limit"] = "20"; }, "training"},
        {"four colours", [](Document& d) { d.properties["Element"] = "FishRed,FishGreen,FishBlue,FishYellow"; }, "training"},
        {"no scores", [](Document& d) { d.properties.erase("Score"); }, "score"},
    };
    for (const TrainingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc;
        // Replaces all the defaults, so Limit and Target are gone and a fifth colour is added. The
        // first case shows that this much is enough for a training map.
        doc.properties = {{"Element", "FishRed,FishGreen,FishBlue,FishYellow,FishPurple"}, {"Score", "100,200,300"}};
        c.change(doc);
        // True reads the document as a training map, which has no limit or target. The level cases
        // pass false.
        const std::optional<CheckedLevel> map = readCheckedLevel(doc.text(), true);
        ASSERT_TRUE(map);
        const Violations found = content_rules::checkTraining(*map, 3);
        const std::set<std::string> expected = *c.rule ? std::set<std::string>{c.rule} : std::set<std::string>{};
        EXPECT_EQ(rulesBroken(found), expected) << lines(found);
    }
}

TEST(ContentRulesTest, ViolationsPrintWhereRuleAndDetail) {
    // Place, rule and detail are joined with a colon and a space. Other tests search for such
    // lines by their start, so this format is relied on elsewhere.
    EXPECT_EQ((Violation{levelPlace(12), "limit", "\"7\" is not 8-60 moves"}).line(), "level 12: limit: \"7\" is not 8-60 moves");
    EXPECT_EQ(trainingPlace(3), "training 3");
}

// Checks single slots first and then the totals over the whole chart of 800 levels.
TEST(ContentRulesTest, ChartKindsFollowTheMapSlots) {
    EXPECT_EQ(content_rules::chartKind(1), MapNodeStep);
    EXPECT_EQ(content_rules::chartKind(9), MapNodeTime);
    EXPECT_EQ(content_rules::chartKind(15), MapNodeBoss);
    // The last level is a boss although 800 is not a multiple of 15.
    EXPECT_EQ(content_rules::chartKind(800), MapNodeBoss);
    int counts[4] = {};
    // Kinds are numbered from 1, so the kind minus 1 is the index.
    for (int n = 1; n <= 800; ++n) ++counts[content_rules::chartKind(n) - 1];
    // 421 + 325 + 54 make 800, so these three checks also prove that no level has a fourth kind.
    EXPECT_EQ(counts[0], 421);
    EXPECT_EQ(counts[1], 325);
    EXPECT_EQ(counts[2], 54);
    for (int n : {1, 2, 3, 5, 17, 32, 47}) EXPECT_TRUE(content_rules::hasLessonCells(n)) << n;
    // Level 62 is a lesson without lesson cells, so the two questions cannot stand in for each
    // other.
    EXPECT_TRUE(content_rules::isLessonLevel(62));
    EXPECT_FALSE(content_rules::hasLessonCells(62));
    EXPECT_FALSE(content_rules::isLessonLevel(4));
}

}  // namespace
