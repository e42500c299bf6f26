// The level-jump list: its rows, where it opens on the map's view, and the jumps.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "map/LevelLocateLayer.h"
#include "map/LevelLocateRows.h"
#include "map/MapSlots.h"
#include "map/MenuScene.h"
#include "tests/support/MapSceneFixture.h"

using namespace engine;

namespace {

// The list is tested in two settings: alone in a scene, where it has no map to follow, and as a
// child of a running map, where it reads the map's scroll position and moves it.
class LevelLocateTest : public MapSceneFixture {
protected:
    LevelLocateLayer* openOver(MenuScene* map) {
        auto* list = createAutoreleased<LevelLocateLayer>();
        map->addChild(list);
        // The list must already be a child of the map when it runs, since that is how it gets at
        // the map's view.
        frames(1);
        return list;
    }
    // The lowest row in view.
    static int firstVisibleRow(LevelLocateLayer* list) {
        // Scrolling up makes the offset more negative, and row 0 is at the bottom. Adding a half
        // before the cut keeps 9.9999 rows from reading as 9.
        return int(-list->tableView->getContentOffset().y / level_locate::kRowHeight + 0.5f);
    }
    // Works out where a jump should end: the level in the middle of the view, held to the
    // container's limits near both ends of the map.
    static float centredOffset(MenuScene* map, int index) {
        const float y = map_slots::focusOffsetY(map->mapView->getViewSize().height, map->levelY[size_t(index)]);
        return std::clamp(y, map->mapView->minContainerOffset().y, map->mapView->maxContainerOffset().y);
    }
};

struct Row {
    std::string text;
    Color4B colour;
    bool lock;
    int tag;
};

// The cell is asked for directly, so rows outside the view can be read too. If the label is
// missing, the text is empty and the comparison fails without a crash.
Row rowOf(LevelLocateLayer* list, int r) {
    TableViewCell* cell = list->tableCellAtIndex(list->tableView, r);
    auto* label = dynamic_cast<Label*>(cell->getChildByName("Text"));
    return {label ? label->getString() : "", label ? label->getTextColor() : Color4B(), cell->getChildByName("Lock") != nullptr,
            cell->getTag()};
}

}  // namespace

TEST_F(LevelLocateTest, RowsShowTheNextLevelsRowAndLockTheRowsBeyond) {
    // Rows hold 30 levels, so 800 levels make 27 rows and the last has only 20. The next level's
    // row is passed / 30: 30 passed gives row 1. That row is green with tag 1, rows below it are
    // plain, and rows above it are grey with a lock.
    const Color4B plain(51, 51, 51, 255), green(79, 202, 50, 255), grey(102, 102, 102, 255);
    struct Case {
        int passed, row;
        std::string text;
        Color4B colour;
        bool lock;
        int tag;
    };
    for (const Case& c : {Case{0, 0, "﹥Levels 1-30﹤", green, false, 1}, Case{0, 1, "Levels 31-60", grey, true, 0},
                          Case{0, 26, "Levels 781-800", grey, true, 0}, Case{30, 0, "Levels 1-30", plain, false, 0},
                          Case{30, 1, "﹥Levels 31-60﹤", green, false, 1}, Case{30, 2, "Levels 61-90", grey, true, 0},
                          Case{800, 25, "Levels 751-780", plain, false, 0},
                          Case{800, 26, "﹥Levels 781-800﹤", green, false, 1}}) {
        SCOPED_TRACE(testing::Message() << c.passed << " row " << c.row);
        passLevels(c.passed);
        auto* list = open<LevelLocateLayer>();
        EXPECT_EQ(list->numberOfCellsInTableView(list->tableView), 27);
        const Row row = rowOf(list, c.row);
        EXPECT_EQ(row.text, c.text);
        EXPECT_EQ(row.colour, c.colour);
        EXPECT_EQ(row.lock, c.lock);
        EXPECT_EQ(row.tag, c.tag);
        // Away from the map the list opens on its first row.
        EXPECT_EQ(firstVisibleRow(list), 0);
        // The next case opens a list of its own, so this one has to go.
        list->removeFromParent();
    }
}

TEST_F(LevelLocateTest, ItOpensWithTheRowAtTheMapsMiddleFourthFromTheBottom) {
    passLevels(0);
    MenuScene* map = runMap();
    // The middle of the view in the map's own coordinates, the same space as levelY. The offset is
    // zero or negative, hence the absolute value.
    const float line = std::fabs(map->mapView->getContentOffset().y) + map->mapView->getViewSize().height / 2;
    // The lowest row is n / 30 - 3, never below 0: 119 gives 3 - 3 = 0, 120 gives 1, and 400 gives
    // 13 - 3 = 10. For 801 that would be 23, but the list is held at 21.
    for (auto [n, first] : {std::pair{29, 0}, {30, 0}, {119, 0}, {120, 1}, {400, 10}, {801, 21}}) {
        SCOPED_TRACE(n);
        // The first n − 1 levels lie below the chart's middle line, the others above it.
        for (size_t i = 0; i < map->levelY.size(); ++i) map->levelY[i] = int(i) < n - 1 ? line - 1 : line + 1;
        LevelLocateLayer* list = openOver(map);
        EXPECT_EQ(firstVisibleRow(list), first);
        list->removeFromParent();
    }
}

TEST_F(LevelLocateTest, ATapScrollsTheMapToItsRowAndCloses) {
    struct Case {
        int passed, row, target;   // target −1: the map stays
    };
    // The target is the row's first level, row 5 giving 5 * 30 = 150, and a locked row jumps as
    // well. With all 800 passed, the last row leaves the map alone.
    for (const Case& c : {Case{30, 1, 30}, Case{30, 5, 150}, Case{800, 26, -1}}) {
        SCOPED_TRACE(testing::Message() << c.passed << " row " << c.row);
        passLevels(c.passed);
        MenuScene* map = runMap();
        // Every case starts from the bottom of the map, without animation, so that before is
        // already settled.
        map->mapScrollTo(0, false);
        const float before = map->mapView->getContentOffset().y;
        LevelLocateLayer* list = openOver(map);
        // The table is scrolled to the row first, because cellAtIndex finds only cells that are in
        // use.
        list->tableView->setContentOffset(Vec2(0, -level_locate::kRowHeight * float(c.row)), false);
        TableViewCell* cell = list->tableView->cellAtIndex(c.row);
        ASSERT_NE(cell, nullptr);
        list->tableCellTouched(list->tableView, cell);
        // The first tap clears the delegate, so another tap while the list closes cannot start a
        // second jump.
        EXPECT_EQ(list->tableView->getDelegate(), nullptr);
        advance(1.0);
        EXPECT_EQ(childrenOf<LevelLocateLayer>(map), 0);
        EXPECT_FLOAT_EQ(map->mapView->getContentOffset().y, c.target < 0 ? before : centredOffset(map, c.target));
    }
}
