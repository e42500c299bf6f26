#include "engine/ui/TableView.h"

#include <algorithm>
#include <utility>

#include "engine/base/Touch.h"

namespace engine {

TableViewCell* TableViewCell::create() { return createAutoreleased<TableViewCell>(); }

bool TableViewCell::init() { return Node::init(); }

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    auto* table = new TableView();
    table->_dataSource = dataSource;
    if (!table->initWithViewSize(viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    ScrollView::setDirection(Direction::VERTICAL);
    layOut();
    setContentOffset(Vec2(0, minContainerOffset().y));
    return true;
}

TableView::~TableView() {
    for (TableViewCell* cell : _cellsUsed) cell->release();
    for (TableViewCell* cell : _cellsFree) cell->release();
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    _tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == _fillOrder) return;
    _fillOrder = order;
    reloadData();
}

void TableView::setDirection(Direction direction) {
    if (direction == getDirection()) return;
    ScrollView::setDirection(direction);
    for (TableViewCell* cell : std::vector<TableViewCell*>(_cellsUsed)) recycle(cell);
    layOut();
    setContentOffset(vertical() ? Vec2(0, minContainerOffset().y) : Vec2::ZERO);
}

void TableView::layOut() {
    const ssize_t count = _dataSource ? std::max<ssize_t>(0, _dataSource->numberOfCellsInTableView(this)) : 0;
    _cellOffsets.assign(1, 0.0f);
    _cellOffsets.reserve(count + 1);
    for (ssize_t i = 0; i < count; ++i) {
        const Size size = _dataSource->tableCellSizeForIndex(this, i);
        _cellOffsets.push_back(_cellOffsets.back() + (vertical() ? size.height : size.width));
    }
    const Size view = getViewSize();
    const float total = _cellOffsets.back();
    getContainer()->setContentSize(vertical() ? Size(view.width, total) : Size(total, view.height));
}

Vec2 TableView::offsetFromIndex(ssize_t idx) const {
    if (idx < 0 || idx >= numberOfCells()) return Vec2::ZERO;
    if (!vertical()) return Vec2(_cellOffsets[idx], 0);
    if (_fillOrder == VerticalFillOrder::BOTTOM_UP) return Vec2(0, _cellOffsets[idx]);
    return Vec2(0, _cellOffsets.back() - _cellOffsets[idx + 1]);
}

void TableView::reloadData() {
    for (TableViewCell* cell : std::vector<TableViewCell*>(_cellsUsed)) recycle(cell);
    layOut();
    _showingCells = true;
    setContentOffset(clampedOffset(getContentOffset()));
}

void TableView::onEnter() {
    ScrollView::onEnter();
    if (!_showingCells) {
        _showingCells = true;
        showCellsInView();
    }
}

void TableView::offsetChanged() {
    if (_showingCells) showCellsInView();
    ScrollView::offsetChanged();
}

void TableView::showCellsInView() {
    const ssize_t count = numberOfCells();
    if (count <= 0 || !_dataSource) {
        for (TableViewCell* cell : std::vector<TableViewCell*>(_cellsUsed)) recycle(cell);
        return;
    }
    // The visible span as distances along the list.
    const Vec2 offset = getContentOffset();
    const Size view = getViewSize();
    const float total = _cellOffsets.back();
    float lo, hi;
    if (vertical()) {
        const float scale = getContainer()->getScaleY();
        const float bottom = -offset.y / scale, top = (view.height - offset.y) / scale;
        if (_fillOrder == VerticalFillOrder::BOTTOM_UP) {
            lo = bottom, hi = top;
        } else {
            lo = total - top, hi = total - bottom;
        }
    } else {
        const float scale = getContainer()->getScaleX();
        lo = -offset.x / scale, hi = (view.width - offset.x) / scale;
    }
    // First cell ending after lo, last cell starting before hi.
    const auto endsAfter = std::upper_bound(_cellOffsets.begin() + 1, _cellOffsets.end(), lo);
    const ssize_t first = endsAfter - (_cellOffsets.begin() + 1);
    const auto startsAtOrAfter = std::lower_bound(_cellOffsets.begin(), _cellOffsets.end() - 1, hi);
    const ssize_t last = (startsAtOrAfter - _cellOffsets.begin()) - 1;

    for (TableViewCell* cell : std::vector<TableViewCell*>(_cellsUsed)) {
        if (cell->getIdx() < first || cell->getIdx() > last) recycle(cell);
    }
    for (ssize_t idx = std::max<ssize_t>(first, 0); idx <= std::min(last, count - 1); ++idx) {
        if (cellAtIndex(idx)) continue;
        TableViewCell* cell = _dataSource->tableCellAtIndex(this, idx);
        if (!cell) continue;
        cell->setIdx(idx);
        cell->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        cell->setPosition(offsetFromIndex(idx));
        if (cell->getParent() != getContainer()) {
            if (cell->getParent()) cell->removeFromParentAndCleanup(false);
            getContainer()->addChild(cell);
        }
        cell->retain();
        const auto at = std::lower_bound(_cellsUsed.begin(), _cellsUsed.end(), idx,
                                         [](const TableViewCell* c, ssize_t i) { return c->getIdx() < i; });
        _cellsUsed.insert(at, cell);
    }
}

void TableView::recycle(TableViewCell* cell) {
    const auto it = std::find(_cellsUsed.begin(), _cellsUsed.end(), cell);
    if (it == _cellsUsed.end()) return;
    _cellsUsed.erase(it);
    if (cell == _touchedCell) _touchedCell = nullptr;
    if (_tableDelegate) _tableDelegate->tableCellWillRecycle(this, cell);
    _cellsFree.push_back(cell);   // keeps the reference _cellsUsed held
    cell->removeFromParentAndCleanup(true);
    cell->reset();
}

TableViewCell* TableView::dequeueCell() {
    if (_cellsFree.empty()) return nullptr;
    TableViewCell* cell = _cellsFree.front();
    _cellsFree.erase(_cellsFree.begin());
    cell->autorelease();   // the caller gets it as if newly created
    return cell;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    const auto at = std::lower_bound(_cellsUsed.begin(), _cellsUsed.end(), idx,
                                     [](const TableViewCell* c, ssize_t i) { return c->getIdx() < i; });
    return at != _cellsUsed.end() && (*at)->getIdx() == idx ? *at : nullptr;
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (TableViewCell* cell = cellAtIndex(idx)) recycle(cell);
    if (_showingCells) showCellsInView();
}

TableViewCell* TableView::cellAtPoint(const Vec2& worldPoint) const {
    if (!getViewRect().containsPoint(worldPoint) || numberOfCells() <= 0) return nullptr;
    const Vec2 local = getContainer()->convertToNodeSpace(worldPoint);
    const float total = _cellOffsets.back();
    float along = local.x;
    if (vertical()) along = _fillOrder == VerticalFillOrder::BOTTOM_UP ? local.y : total - local.y;
    if (along < 0 || along >= total) return nullptr;
    const auto endsAfter = std::upper_bound(_cellOffsets.begin() + 1, _cellOffsets.end(), along);
    return cellAtIndex(endsAfter - (_cellOffsets.begin() + 1));
}

void TableView::unhighlight() {
    TableViewCell* cell = std::exchange(_touchedCell, nullptr);
    if (cell && _tableDelegate) _tableDelegate->tableCellUnhighlight(this, cell);
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    _touchedCell = cellAtPoint(touch->getLocation());
    if (_touchedCell && _tableDelegate) _tableDelegate->tableCellHighlight(this, _touchedCell);
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    if (isTouchMoved()) unhighlight();
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    TableViewCell* pressed = _touchedCell;
    const bool tap = pressed && !isTouchMoved() && cellAtPoint(touch->getLocation()) == pressed;
    unhighlight();
    if (tap && _tableDelegate) {
        RefPtr<TableViewCell> keep(pressed);
        _tableDelegate->tableCellTouched(this, pressed);
    }
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    unhighlight();
    ScrollView::onTouchCancelled(touch, event);
}

}  // namespace engine
