// The chart-wide rules on a short chart of small levels, read in order as a new player meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "tests/support/LevelDocument.h"
#include "tools/levels/check/ChartRules.h"

namespace {

using ChartRulesTest = HarnessTest;

// Reads a chart of sixteen tiny levels in order and checks which chart-wide rules it breaks. Each
// level is a text document made by level(), and a set of met kinds carried from one reading to the
// next decides what counts as new. checkChart then gets the levels, their new kinds and the
// design's own list of introductions. Expected breaches are looked up by the start of their
// printed line, so only the wording up to that point is fixed. A second test covers the helpers
// that turn names and kinds into keys.
constexpr const char* kColours = "FishRed,FishGreen,FishBlue,FishYellow,FishPurple,FishWhite";

// Puts the given row above a row of random cells. A boss level needs a Target of bare kinds, so
// the count after FishRed is dropped with a boss.
std::string level(const std::string& row, const std::string& boss = "") {
    LevelDocument doc;
    doc.tileWidth = doc.tileHeight = 84;
    doc.rows = 2;
    doc.properties = {{"Limit", "20"}, {"Element", kColours}, {"Score", "1,2,3"}};
    doc.properties.emplace_back("Target", boss.empty() ? "FishRed:5" : "FishRed");
    if (!boss.empty()) doc.properties.emplace_back("Boss", boss);
    doc.placeRows({row, "Random Random Random Random Random Random"});
    return doc.text();
}

// Matches the start of a line, so the details that follow may change freely.
bool has(const Violations& found, const std::string& line) {
    return std::any_of(found.begin(), found.end(), [&line](const Violation& v) { return v.line().rfind(line, 0) == 0; });
}

std::string lines(const Violations& found) {
    std::string text;
    for (const Violation& v : found) text += v.line() + "\n";
    return text;
}

// Index i holds level i + 1. Thin ice is in levels 4, 6, 7 and 8, which gives the four levels of
// the reuse line, and level 9 brings both a shark and a hedgehog while the design lists only the
// shark.
TEST_F(ChartRulesTest, KindsComeOneALevelAwayFromLessonsAndBosses) {
    std::vector<std::string> texts(16, level("Random Random Random Random Random Random"));
    texts[0] = level("FishRed FishGreen FishBlue FishYellow FishPurple Random");
    texts[1] = level("FishWhite Random Random Random Random Random");
    texts[3] = level("Random+IceBlock_4 Random Random Random Random Random");
    for (int i : {5, 6, 7}) texts[size_t(i)] = texts[3];
    texts[4] = level("SnowBlock Random Random Random Random Random");          // level 5 teaches the Net
    texts[8] = level("Shark Hedgehog_0 Random Random Random Random");
    texts[14] = level("Random Random Random Random Random Random", "Boss_2,1,50");   // the crab makes sad fish

    chart_rules::Chart chart;
    chart_rules::MetKinds met;
    for (const std::string& text : texts) {
        // insert().second is true only the first time a key is seen in the whole chart, so the
        // levels must be read in chart order with the one shared set.
        auto read = readCheckedLevel(text, false, [&met](int key) { return met.insert(key).second; });
        ASSERT_TRUE(read);
        std::set<int> keys;
        for (const ElementSpec& spec : read->board.newElements) keys.insert(BoardBuilder::newElementKey(spec));
        chart.introduced.push_back(keys);
        // Must come before the level is added: the size is then still the zero-based index, and
        // adding 1 gives the number.
        chart.numbers.push_back(int(chart.levels.size()) + 1);
        // The board is moved away here, so its new kinds are copied into keys first.
        chart.levels.push_back(std::move(*read));
    }
    std::vector<std::string> introduces(16);
    introduces[0] = "FishRed;FishGreen;FishBlue;FishYellow;FishPurple";
    introduces[1] = "FishWhite";
    introduces[3] = "IceBlockThin";
    introduces[4] = "SnowBlock";
    introduces[8] = "Shark";
    const Violations found = chart_rules::checkChart(chart, introduces);

    EXPECT_TRUE(has(found, "level 9: introduction: more than one new kind")) << lines(found);
    EXPECT_TRUE(has(found, "level 5: introduction: a new kind on a lesson level")) << lines(found);
    EXPECT_TRUE(has(found, "level 15: boss: the boss makes kind 700")) << lines(found);
    EXPECT_TRUE(has(found, "level 9: introduces: the design lists 1200, the box shows 1100;1200")) << lines(found);
    EXPECT_TRUE(has(found, "level 4: reuse: kind 1302 is in 4 levels")) << lines(found);
    // Level 1 refills white before level 2 places it.
    EXPECT_TRUE(has(found, "level 1: colour: colour 6 refills")) << lines(found);
    // The only boss in the chart is Boss_2, on level 15.
    EXPECT_TRUE(has(found, "set: occurs: no level fights Boss_1")) << lines(found);
    // The cut-off "introduc" covers both the introduction and the introduces rule. Level 1 may
    // bring five fish at once without breaking either.
    for (const char* kept : {"level 1: introduc", "level 2: introduc", "level 4: introduc", "level 2: colour"})
        EXPECT_FALSE(has(found, kept)) << kept << "\n" << lines(found);
}

TEST(ChartKindsTest, MechanismsCountAsOneKindAndDesignNamesReadAsKeys) {
    // Keys are the kind times 100 plus a variant. A house, way or coral shares the group of the
    // piece it belongs to, while a shark is its own group.
    EXPECT_EQ(chart_rules::kindGroup(ElectricEelHouse * 100), ElectricEel * 100);
    EXPECT_EQ(chart_rules::kindGroup(SnailWay * 100), Snail * 100);
    EXPECT_EQ(chart_rules::kindGroup(Coral * 100), CoralSeed * 100);
    EXPECT_EQ(chart_rules::kindGroup(Shark * 100), Shark * 100);
    std::vector<std::string> unknown;
    // Eight names give eight keys, so Snail and SnailWay stay apart here although kindGroup joins
    // them.
    EXPECT_EQ(chart_rules::introducedKeys("IceBlockThin;IceBlockThick;Snail;SnailWay;Hedgehog;Door;Conveyor;SeaGrassStack", &unknown),
              (std::set<int>{1302, 1301, 2300, 2400, 1100, 3800, 3500, 2700}));   // thick ice is 1301
    EXPECT_TRUE(unknown.empty());
    // Names that cannot be read are left out of the keys and collected in their order. IceBlock
    // alone is one of them, while IceBlock_4 reads as thin ice.
    EXPECT_EQ(chart_rules::introducedKeys("IceBlock_4;IceBlock;BlackPearlCreator;Fog", &unknown), (std::set<int>{1302}));
    EXPECT_EQ(unknown, (std::vector<std::string>{"IceBlock", "BlackPearlCreator", "Fog"}));
    EXPECT_EQ(chart_rules::trainingOfferedAt(1), 0);
    EXPECT_EQ(chart_rules::trainingOfferedAt(3), 21);
    EXPECT_EQ(chart_rules::trainingOfferedAt(22), 721);
}

}  // namespace
