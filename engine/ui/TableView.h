#pragma once
// A scroll view that shows a list of cells from a data source, one row (or column) each, making only
// the cells in view and reusing the ones that scroll out.
//
// Layout: cells are laid out along the direction from the container's origin. Vertical tables fill
// bottom-up by default (index 0 at the bottom of the container) or top-down (index 0 at the top);
// horizontal tables go left to right. A new vertical table shows the top of its content, a
// horizontal one its left end.
//
// `reloadData` asks the data source again and keeps the content offset (brought into range when the
// content shrank). A release that did not drag reports the cell under it to the delegate.
#include <sys/types.h>

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

class TableViewCell : public Node {
public:
    static TableViewCell* create();
    TableViewCell() = default;
    bool init() override;
    static constexpr ssize_t INVALID_INDEX = -1;
    ssize_t getIdx() const { return _idx; }
    void setIdx(ssize_t idx) { _idx = idx; }
    // Called when the cell goes back to the reuse queue.
    virtual void reset() { _idx = INVALID_INDEX; }
private:
    ssize_t _idx = INVALID_INDEX;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // Per-cell size; the default gives every cell cellSizeForTable.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    // `table` may be null when a caller asks for the size outside any table.
    virtual Size cellSizeForTable(TableView* table) {
        (void)table;
        return Size::ZERO;
    }
    // A cell for idx: table->dequeueCell() or a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A cell was pressed and released without dragging the table.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
    // The cell is about to go back to the reuse queue.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) { (void)table, (void)cell; }
};

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    // Vertical; the layout is computed at once (the data source must be ready), cells on entry.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    TableView() = default;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;
    ~TableView() override;

    void setDataSource(TableViewDataSource* source) { _dataSource = source; }
    TableViewDataSource* getDataSource() const { return _dataSource; }
    // Also the scroll delegate; null clears both.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return _tableDelegate; }

    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return _fillOrder; }
    // Changes the layout: the table is laid out again and shows its start.
    void setDirection(Direction direction);

    void reloadData();
    // A cell from the reuse queue, or null.
    TableViewCell* dequeueCell();
    // The cell showing idx, or null when it is not in view.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // Asks the data source for idx again (when it is in view).
    void updateCellAtIndex(ssize_t idx);
    ssize_t numberOfCells() const { return static_cast<ssize_t>(_cellOffsets.size()) - 1; }
    // The cell's origin in the container.
    Vec2 offsetFromIndex(ssize_t idx) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void onEnter() override;

protected:
    void offsetChanged() override;

private:
    void layOut();   // cell positions and the container's size
    void showCellsInView();
    void recycle(TableViewCell* cell);
    // Index whose span holds `along` (a distance from the start of the list), clamped to the list.
    ssize_t indexAtDistance(float along) const;
    TableViewCell* cellAtPoint(const Vec2& worldPoint) const;
    void unhighlight();
    bool vertical() const { return getDirection() != Direction::HORIZONTAL; }

    TableViewDataSource* _dataSource = nullptr;
    TableViewDelegate* _tableDelegate = nullptr;
    VerticalFillOrder _fillOrder = VerticalFillOrder::BOTTOM_UP;
    std::vector<float> _cellOffsets;          // start of each cell along the list, plus the end
    std::vector<TableViewCell*> _cellsUsed;   // in view, retained, sorted by index
    std::vector<TableViewCell*> _cellsFree;   // reuse queue, retained
    TableViewCell* _touchedCell = nullptr;    // highlighted under the current touch (in _cellsUsed)
    bool _showingCells = false;
};

}  // namespace engine
