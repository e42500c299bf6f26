/*
 * Drives a TableView through Rows, a single object that serves as both its data source and its
 * delegate, and checks which cells exist, where they lie and which touches are reported. The table
 * pulls its count, sizes and cells from Rows, and the tests read the result back from the children
 * of the table's container. Rows also keeps tallies of created, reused and touched cells, so a
 * test can tell a recycled cell from a new one. A content offset is the container's position in
 * the view: y = 0 shows the container's bottom, and view height minus content height shows its
 * top.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

// Rows of 100 points (or per-index heights), cells tagged with their index.
struct Rows : TableViewDataSource, TableViewDelegate {
    Size cellSizeForTable(TableView*) override { return cellSize; }
    // An entry in `sizes` wins over the common cell size, so a test lists just the indexes that
    // differ.
    Size tableCellSizeForIndex(TableView* table, ssize_t idx) override {
        const auto it = sizes.find(idx);
        return it != sizes.end() ? it->second : cellSizeForTable(table);
    }
    // Asks the table for a recycled cell first, so `created` grows only when the table has none to
    // hand back.
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (cell) {
            ++reused;
        } else {
            cell = TableViewCell::create();
            ++created;
        }
        // A recycled cell still carries the tag of its former row, so the tag is written in both
        // cases.
        cell->setTag(static_cast<int>(idx));
        return cell;
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    // The index is recorded before the callback runs, because the callback may drop the table and
    // the cell with it.
    void tableCellTouched(TableView* table, TableViewCell* cell) override {
        touched.push_back(cell->getIdx());
        if (onTouched) onTouched(table);
    }

    ssize_t count = 20;
    Size cellSize{300, 100};
    std::map<ssize_t, Size> sizes;
    int created = 0, reused = 0;
    std::vector<ssize_t> touched;
    std::function<void(TableView*)> onTouched;
};

class TableViewTest : public HarnessTest {
protected:
    // A 300 × 300 table at (100, 200), in the running scene.
    TableView* makeTable(TableView::VerticalFillOrder order = TableView::VerticalFillOrder::TOP_DOWN) {
        TableView* table = TableView::create(&rows, Size(300, 300));
        table->setVerticalFillOrder(order);
        table->setDelegate(&rows);
        table->setPosition(Vec2(100, 200));
        scene()->addChild(table);
        return table;
    }
    // Index -> container position of every cell in view.
    static std::map<ssize_t, Vec2> cellsInView(TableView* table) {
        // The map sorts by index, so begin() is the lowest row in view whatever the order of the
        // children. Two cells with the same index would fall together into one entry.
        std::map<ssize_t, Vec2> out;
        for (Node* child : table->getContainer()->getChildren()) {
            auto* cell = dynamic_cast<TableViewCell*>(child);
            if (cell) out[cell->getIdx()] = cell->getPosition();
        }
        return out;
    }
    Rows rows;
};

TEST_F(TableViewTest, ANewTableShowsTheTopOfItsContentInEitherFillOrder) {
    struct Case {
        TableView::VerticalFillOrder order;
        std::map<ssize_t, Vec2> expected;
    };
    const Case cases[] = {
        // Index 0 at the top of the 2000-point container.
        {TableView::VerticalFillOrder::TOP_DOWN, {{0, {0, 1900}}, {1, {0, 1800}}, {2, {0, 1700}}}},
        // Index 0 at the bottom, so the top shows the last rows.
        {TableView::VerticalFillOrder::BOTTOM_UP, {{17, {0, 1700}}, {18, {0, 1800}}, {19, {0, 1900}}}},
    };
    for (const Case& c : cases) {
        TableView* table = makeTable(c.order);
        EXPECT_TRUE(table->getContentSize().equals(Size(300, 2000)));
        // 20 rows of 100 make 2000 points and the view is 300 high, so the top shows at 300 - 2000
        // = -1700. The view then covers 1700 to 2000 in the container, exactly three rows.
        EXPECT_TRUE(table->getContentOffset().equals(Vec2(0, -1700)));
        EXPECT_EQ(cellsInView(table), c.expected);
        // Taken out so that the next case has the scene to itself.
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, OnlyCellsInViewExistAndScrolledOutCellsAreReused) {
    TableView* table = makeTable();
    EXPECT_EQ(rows.created, 3);
    table->setContentOffset(Vec2(0, -1650));   // rows 0…3, the outer two in part
    EXPECT_EQ(cellsInView(table).size(), 4u);
    // Steps of half a row alternate between three whole rows and four rows with the outer two cut,
    // so four cells are the most needed at a time. Rows 4 to 19 come into view on the way and have
    // to be served from recycled cells.
    for (int y = -1600; y <= 0; y += 50) table->setContentOffset(Vec2(0, static_cast<float>(y)));
    EXPECT_EQ(rows.created, 4);   // never more than fit in the view at once
    EXPECT_GT(rows.reused, 10);
    const auto bottom = cellsInView(table);
    EXPECT_EQ(bottom.size(), 3u);
    EXPECT_EQ(bottom.begin()->first, 17);
    // The tag shows that the recycled cell was filled again for row 19 and not just moved there.
    EXPECT_EQ(table->cellAtIndex(19)->getTag(), 19);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
}

TEST_F(TableViewTest, CellSizesMayDifferPerIndex) {
    // Count and sizes are set before the table is made, as this test never calls reloadData.
    rows.count = 4;
    rows.sizes = {{1, Size(300, 250)}};
    TableView* table = makeTable();
    // Three rows of 100 and one of 250 make 550 points, so this offset is 300 - 550 = -250.
    table->setContentOffset(table->minContainerOffset());
    EXPECT_TRUE(table->getContentSize().equals(Size(300, 550)));
    // Top-down: row 0 at 450, row 1 at 200 (250 high), rows 2 and 3 below.
    EXPECT_TRUE(table->offsetFromIndex(0).equals(Vec2(0, 450)));
    EXPECT_TRUE(table->offsetFromIndex(1).equals(Vec2(0, 200)));
    EXPECT_TRUE(table->offsetFromIndex(3).equals(Vec2(0, 0)));
}

TEST_F(TableViewTest, HorizontalTablesRunLeftToRightFromTheirLeftEnd) {
    rows.cellSize = Size(120, 300);
    TableView* table = makeTable();
    // The table is made vertical, so the change of direction has to lay the cells out again
    // without a reload.
    table->setDirection(ScrollView::Direction::HORIZONTAL);
    EXPECT_TRUE(table->getContentSize().equals(Size(2400, 300)));
    EXPECT_TRUE(table->getContentOffset().equals(Vec2(0, 0)));
    // The view is 300 wide: cells at 0 and 120 fit whole, and the one at 240 shows its first 60
    // points.
    const std::map<ssize_t, Vec2> expected = {{0, {0, 0}}, {1, {120, 0}}, {2, {240, 0}}};
    EXPECT_EQ(cellsInView(table), expected);
}

TEST_F(TableViewTest, AShortListStaysAtItsStartAfterADrag) {
    struct Case {
        const char* what;
        ScrollView::Direction direction;
        Size cellSize;
        Vec2 start;   // the offset that puts the list's start at the view's start
        std::map<ssize_t, Vec2> cells;
    };
    const Case cases[] = {
        {"vertical, top-down", ScrollView::Direction::VERTICAL, {300, 100}, {0, 100}, {{0, {0, 100}}, {1, {0, 0}}}},
        {"horizontal", ScrollView::Direction::HORIZONTAL, {120, 300}, {0, 0}, {{0, {0, 0}}, {1, {120, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists are shorter than the 300-point view. Two rows of 100 leave 100 points free,
        // so top-down the container sits at y = 100 to bring row 0 to the view's top; two columns
        // of 120 start at x = 0.
        rows.count = 2;
        rows.cellSize = c.cellSize;
        TableView* table = makeTable();
        table->setDirection(c.direction);
        EXPECT_TRUE(table->getContentOffset().equals(c.start));
        // The drag moves 50 points left and 50 down, so the same gesture pulls at the list in
        // either direction.
        drag(Vec2(250, 350), Vec2(200, 300));   // the release settles the list back in range
        advance(0.5);
        EXPECT_TRUE(table->getContentOffset().equals(c.start))
            << table->getContentOffset().x << ", " << table->getContentOffset().y;
        EXPECT_EQ(cellsInView(table), c.cells);
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, ReloadKeepsTheOffsetAndBringsItIntoRangeWhenTheListShrank) {
    TableView* table = makeTable();
    table->setContentOffset(Vec2(0, -900));
    rows.count = 25;
    table->reloadData();
    // 25 rows allow offsets from -2200 to 0, so -900 stays. Row 0 now starts at 2400 instead of
    // 1900, so the same offset shows rows 13 to 15 where it showed 8 to 10.
    EXPECT_TRUE(table->getContentOffset().equals(Vec2(0, -900)));
    EXPECT_EQ(cellsInView(table).size(), 3u);

    rows.count = 5;   // 500 points: the offset must lie in -200 … 0
    table->reloadData();
    // The old -900 lies below the new minimum of 300 - 500 = -200 and is raised to it, which
    // brings row 0 to the top of the view.
    EXPECT_TRUE(table->getContentOffset().equals(Vec2(0, -200)));
    EXPECT_EQ(cellsInView(table).begin()->first, 0);

    rows.count = 0;
    table->reloadData();
    EXPECT_TRUE(cellsInView(table).empty());
}

TEST_F(TableViewTest, ReleaseWithoutDragReportsTheCellUnderTheTouch) {
    for (auto order : {TableView::VerticalFillOrder::TOP_DOWN, TableView::VerticalFillOrder::BOTTOM_UP}) {
        // Both orders share `rows`, so the touches of the first must not count for the second.
        rows.touched.clear();
        TableView* table = makeTable(order);
        table->setContentOffset(Vec2(0, 0));   // the container's bottom 300 points in view
        tap(Vec2(200, 250));                   // 50 above the view's bottom
        drag(Vec2(200, 250), Vec2(200, 400));  // a drag is no tap
        const ssize_t bottomRow = order == TableView::VerticalFillOrder::TOP_DOWN ? 19 : 0;
        // A single entry proves both halves: the tap was reported and the drag added nothing.
        EXPECT_EQ(rows.touched, std::vector<ssize_t>{bottomRow});
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, TheDelegateMayLetGoOfTheTableWhenACellIsTouched) {
    TableView* table = makeTable();
    rows.onTouched = [](TableView* t) {
        t->setDelegate(nullptr);
        t->removeFromParent();
    };
    // With the creation reference gone, removeFromParent in the callback releases the last one
    // while the table is still handling the touch. Without the drain the pool would keep the table
    // alive and hide a use after release.
    AutoreleasePool::getInstance().drain();   // the scene holds the only reference now
    // The view's top is at 500, so y = 450 falls in the middle of row 0.
    tap(Vec2(200, 450));
    EXPECT_EQ(rows.touched, std::vector<ssize_t>{0});
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    (void)table;
}

}  // namespace
