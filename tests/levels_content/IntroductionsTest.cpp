// The kinds along the chart, as a new player meets them: one fresh key store, the 800 levels built
// in order, each level's new-piece box rows against its "introduces" cell and the chart's rules,
// no new row on a training map once it is offered, and a text for every row in both tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Plist.h"
#include "level/rules/StartRules.h"
#include "model/Course.h"
#include "tests/support/LevelSceneFixture.h"
#include "tools/levels/DesignTable.h"
#include "tools/levels/check/LevelRules.h"
#include "tools/levels/check/SetCheck.h"

namespace {

using IntroductionsTest = LevelSceneTest;

const std::string kAssets = std::string(MARIVELL_SOURCE_DIR) + "/assets";

std::vector<std::string> introducesColumn() {
    std::string error;
    const std::optional<DesignTable> table = DesignTable::read(kAssets + "/levels/design/levels.csv", &error);
    EXPECT_TRUE(table) << error;
    std::vector<std::string> cells;
    for (size_t i = 0; table && i < table->size(); ++i) cells.push_back(table->cell(i, "introduces"));
    return cells;
}

engine::ValueMap stringTable(const char* language) {
    const std::string path = kAssets + "/localized/" + language + "/string.plist";
    std::optional<engine::ValueMap> table = engine::plist::parseDictionary(readFileText(path));
    EXPECT_TRUE(table) << path;
    return table.value_or(engine::ValueMap{});
}

TEST_F(IntroductionsTest, ANewPlayerMeetsOneKindALevelAndEveryRowHasItsText) {
    Violations unread;
    const chart_rules::Chart chart = readChart(kAssets + "/levels", unread, Course::elementNeedCourseAndOver);
    for (const Violation& violation : unread) ADD_FAILURE() << violation.line();
    ASSERT_EQ(chart.levels.size(), 800u);
    for (const Violation& violation : chart_rules::checkChart(chart, introducesColumn())) ADD_FAILURE() << violation.line();

    const engine::ValueMap english = stringTable("en"), chinese = stringTable("zh");
    for (size_t i = 0; i < chart.levels.size(); ++i) {
        for (const NewElementRow& row : StartRules::newElementRows(chart.levels[i].board.newElements)) {
            const std::string key = StartRules::rowTextKey(row);
            EXPECT_TRUE(english.count(key) && chinese.count(key)) << "level " << i + 1 << ": no text " << key;
        }
    }

    // Training map n, built against the kinds met after the levels passed when it is offered.
    for (int map = 1; map <= content_rules::kTrainingCount; ++map) {
        SCOPED_TRACE("training " + std::to_string(map));
        chart_rules::MetKinds met = chart.metAfter.at(chart_rules::trainingOfferedAt(map));
        const std::optional<CheckedLevel> training =
            readCheckedLevel(readFileText(kAssets + "/levels/training_" + std::to_string(map) + ".tmx"), true,
                             [&met](int key) { return met.insert(key).second; });
        ASSERT_TRUE(training);
        EXPECT_TRUE(training->board.newElements.empty());
    }
}

}  // namespace
