/*
 * Shows the levels as a list of row-sized ranges and scrolls the map to the range the player taps.
 * init builds the table with this layer as both data source and delegate, onEnter sets the opening
 * offset, and the table then asks for its cells. A tap passes the target to the parent map, if
 * there is one, and closes the layer.
 */
#include "map/LevelLocateLayer.h"

#include <algorithm>
#include <cmath>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "level/scene/HudLabels.h"
#include "map/LevelLocateRows.h"
#include "map/MenuScene.h"
#include "model/Passed.h"

using namespace engine;
using namespace level_locate;

namespace {

constexpr float kHeight = kRowHeight * kVisibleRows + 84 + 7;   // 811
constexpr float kTableInset = 7;
const Rect kBarCapInsets(4, 4, 2, 2);
constexpr float kFontSize = 36;
const Color4B kPlainColour(51, 51, 51, 255);
const Color4B kCurrentColour(79, 202, 50, 255);
const Color4B kLockedColour(102, 102, 102, 255);
constexpr float kLockGap = 5;
constexpr float kLabelGap = 10;

}  // namespace

LevelLocateLayer::~LevelLocateLayer() {
    // The table may outlive this layer for a moment, so it must not keep a delegate that is gone.
    // The pointer is null if init failed early.
    if (tableView) tableView->setDelegate(nullptr);
}

bool LevelLocateLayer::init() {
    if (!PopupLayer::init(LocalLanguage::getInstance()->localizedString("LevelLocate"), kHeight, true)) return false;
    tableView = TableView::create(this, Size(kRowWidth, kRowHeight * kVisibleRows));
    tableView->setDelegate(this);
    // Row 0, with the lowest levels, stands at the bottom.
    tableView->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    tableView->setPosition(kTableInset, kTableInset);
    tableView->setName("Rows");
    contentNode->addChild(tableView);
    return true;
}

// The opening offset is set here and not in init, because the layer has no parent until it is
// added.
void LevelLocateLayer::onEnter() {
    PopupLayer::onEnter();
    // Only the map has a view to open on; elsewhere, and on a map without level buttons, the list
    // opens as for the first row.
    auto* map = dynamic_cast<MenuScene*>(getParent());
    int n = 0;
    if (map && map->mapView && !map->levelY.empty()) {
        // The offset's size is how far the map is scrolled up; half the view more gives the middle
        // of what is seen. An offset of -1000 in a view 960 high looks for the first level at or
        // above 1480.
        const float d = std::fabs(map->mapView->getContentOffset().y);
        n = firstNumberAtOrAbove(map->levelY, d + map->mapView->getViewSize().height / 2);
    }
    // The wanted offset can lie past either end of the list, so it is held within the table's
    // limits.
    const float y = std::clamp(openingOffsetY(n), tableView->minContainerOffset().y, tableView->maxContainerOffset().y);
    tableView->setContentOffset(Vec2(tableView->getContentOffset().x, y), false);
}

Size LevelLocateLayer::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

ssize_t LevelLocateLayer::numberOfCellsInTableView(TableView*) { return rowCount(Passed::getMaxLevel()); }

TableViewCell* LevelLocateLayer::tableCellAtIndex(TableView* table, ssize_t idx) {
    TableViewCell* cell = table->dequeueCell();
    if (cell) {
        // A reused cell still carries the bar, text and lock of its former row.
        cell->removeAllChildren();
    } else {
        cell = TableViewCell::create();
    }
    const int row = int(idx);
    if (row % 2 == 1) {
        auto* bar = Scale9Sprite::createWithSpriteFrameName("window-bar.png", kBarCapInsets);
        bar->setPreferredSize(Size(kRowWidth, kRowHeight));
        bar->setPosition(kRowWidth / 2, kRowHeight / 2);
        bar->setName("Bar");
        cell->addChild(bar);
    }
    const int first = row * kLevelsPerRow;
    const int passed = Passed::getInstance()->getPassedNum();
    const bool current = isCurrentRow(row, passed);
    // first counts from zero, so the text starts at first + 1, and the last row is cut off at the
    // highest level.
    std::string text = LocalLanguage::getInstance()->localizedFormat(
        "LevelLocateFromTo", {int64_t{first + 1}, int64_t{std::min(first + kLevelsPerRow, Passed::getMaxLevel())}});
    if (current) text = "﹥" + text + "﹤";
    Label* label = hud_labels::text(text, FontRegular, kFontSize, current ? kCurrentColour : kPlainColour);
    label->setPosition(kRowWidth / 2, kRowHeight / 2);
    label->setName("Text");
    cell->addChild(label);
    if (isLockedRow(row, passed)) {
        // The width is read before the label moves, as both positions depend on it. With a lock 30
        // wide, the label's centre moves 5 + 15 = 20 to the right, leaving 10 points between lock
        // and text.
        const float labelWidth = label->getContentSize().width;
        auto* lock = Sprite::createWithSpriteFrameName("window-location-lock.png");
        lock->setPosition(kRowWidth / 2 - labelWidth / 2 - kLockGap, kRowHeight / 2);
        lock->setName("Lock");
        cell->addChild(lock);
        label->setPositionX(lock->getPositionX() + lock->getContentSize().width / 2 + labelWidth / 2 + kLabelGap);
        // Set last, so it replaces the colour chosen when the label was made.
        label->setTextColor(kLockedColour);
    }
    // The tag tells the current row's cell apart, and is written both ways because cells are
    // reused.
    cell->setTag(current ? 1 : 0);
    return cell;
}

void LevelLocateLayer::tableCellTouched(TableView* table, TableViewCell* cell) {
    CommonUtils::playClickSound();
    // One tap only: the list is on its way out.
    table->setDelegate(nullptr);
    const int passed = Passed::getInstance()->getPassedNum();
    const int target = jumpTarget(int(cell->getIdx()), passed);
    if (auto* map = dynamic_cast<MenuScene*>(getParent())) map->mapScrollTo(target, true);
    // The table is still inside the call that reported this tap, so the layer is removed from a
    // scheduled callback and not here.
    scheduleOnce([this](float) { removeFromParent(); }, 0, kRemoveKey);
}
