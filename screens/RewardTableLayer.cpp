/*
 * Turns the rows a subclass describes into a scrolling table and passes a released claim button
 * back to it. buildTable has to run first, since it creates the table that scrolling and reloading
 * work on, and it needs the content node in place. Cells keep no data of their own: each build
 * asks describeRow afresh, so a reload is enough to show a changed model. The cell builder sets
 * the icon, then derives the places of intro, rewards, progress and state from the icon's size and
 * margin.
 */
#include "screens/RewardTableLayer.h"

#include <algorithm>

#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "level/scene/HudLabels.h"
#include "model/Props.h"
#include "ui/RewardCell.h"
#include "ui/SpriteButtonTouch.h"

using namespace engine;

namespace {

const Rect kBarCapInsets(4, 4, 2, 2);
const Rect kButtonCapInsets(9, 27, 2, 2);
const Size kButtonSize(156, 56);
// Half the button's width of 156, and 2 above its middle height of 28.
const Vec2 kButtonTitlePosition(78, 30);
constexpr float kTextSize = 30;
constexpr float kButtonTextSize = 28;
constexpr float kRewardGap = 20;
constexpr float kGotGap = 10;
const Color4B kDarkText(51, 51, 51, 255);
const Color4B kOpenText(102, 102, 102, 255);
const Color4B kGotText(79, 202, 50, 255);

std::string localizedString(const std::string& key) { return LocalLanguage::getInstance()->localizedString(key); }

Label* rowText(const std::string& text, const Color4B& colour, float size = kTextSize) {
    return hud_labels::text(text, FontRegular, size, colour);
}

}  // namespace

Size RewardTableLayer::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

void RewardTableLayer::buildTable(const std::string& changeEvent, const std::string& reloadKey) {
    table = TableView::create(this, Size(kRowWidth, kVisibleRows * kRowHeight));
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->setPosition(kTableInset, kTableInset + kCornerMargin);
    table->setName("Table");
    contentNode->addChild(table);
    scrollToFirstClaimable();

    auto* listener = EventListenerCustom::create(changeEvent, [this, reloadKey](EventCustom*) {
        // The reload waits for the scheduler instead of running inside the event. If a claim
        // announces its change at once, the touched button is therefore not removed while its own
        // handler is still running.
        table->scheduleOnce([this](float) { reloadKeepingOffset(); }, 0, reloadKey);
    });
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Uses the first claimable row in list order; when there is none, the table stays where it opened.
void RewardTableLayer::scrollToFirstClaimable() {
    const size_t count = rowCount();
    for (size_t i = 0; i < count; ++i) {
        if (describeRow(i).state != RewardRowState::Claimable) continue;
        // Offsets count from the bottom. With 10 rows in the 750 high view, row 3 gives 750 - 150
        // * 7 = -300, which puts its top edge at the top of the view. Row 8 would give 450, so the
        // limits below hold it back and the last rows fill the view.
        const float top = table->getViewSize().height - kRowHeight * static_cast<float>(count - i);
        // The minimum is applied last, so it wins if a short table's minimum lies above its
        // maximum.
        const float y = std::max(std::min(top, table->maxContainerOffset().y), table->minContainerOffset().y);
        table->setContentOffset(Vec2(table->minContainerOffset().x, y), false);
        return;
    }
}

void RewardTableLayer::reloadKeepingOffset() {
    // Read before the reload, which may move the container, and put back without animation so that
    // the rows do not jump.
    const Vec2 offset = table->getContentOffset();
    table->reloadData();
    table->setContentOffset(offset, false);
}

TableViewCell* RewardTableLayer::tableCellAtIndex(TableView* view, ssize_t idx) {
    TableViewCell* cell = view->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    // A reused cell still carries the children of the row it showed before; without this they
    // would lie under the new ones.
    cell->removeAllChildren();
    // An index outside the list yields an empty cell, so the subclass is asked only about rows
    // that exist.
    if (idx < 0 || static_cast<size_t>(idx) >= rowCount()) return cell;
    const size_t index = static_cast<size_t>(idx);
    const Row shown = describeRow(index);

    if (index % 2 == 1) {
        auto* bar = Scale9Sprite::createWithSpriteFrameName("window-bar.png", kBarCapInsets);
        bar->setPreferredSize(Size(kRowWidth, kRowHeight));
        bar->setPosition(kRowWidth / 2, kRowHeight / 2);
        bar->setName("Bar");
        cell->addChild(bar);
    }

    Node* icon = makeIcon(index);
    const Size iconSize = icon->getContentSize();
    // An icon of 110 by 110 gives a margin of 20, a centre at x = 75 and an intro starting at x =
    // 150. The same margin keeps progress and state off the right edge.
    const float margin = (kRowHeight - iconSize.height) / 2;
    icon->setPosition(margin + iconSize.width / 2, kRowHeight / 2);
    icon->setName("Icon");
    cell->addChild(icon);

    Label* intro = rowText(shown.intro, kDarkText);
    intro->setAnchorPoint(Vec2(0, 0.5f));
    const float introX = icon->getPositionX() + iconSize.width / 2 + margin;
    // Lines up the intro's top edge with the icon's, whatever the label's height.
    const float introY = icon->getPositionY() + iconSize.height / 2 - intro->getContentSize().height / 2;
    intro->setPosition(introX, introY);
    intro->setName("Intro");
    cell->addChild(intro);

    // A quarter of the icon's height below its centre; rewards and state share this line.
    const float rewardY = icon->getPositionY() - iconSize.height / 4;
    addRewards(cell, shown, introX, rewardY);

    Label* progress = rowText(format("%u/%u", shown.realized, shown.condition), kDarkText);
    // The label is placed by its centre, so taking off half its width fixes the right edge however
    // many digits it shows.
    progress->setPosition(kRowWidth - progress->getContentSize().width / 2 - margin, introY);
    progress->setName("Progress");
    cell->addChild(progress);

    addState(cell, shown, index, margin, rewardY);
    return cell;
}

// A rewardsPicture replaces the separate reward pictures and their amounts altogether.
void RewardTableLayer::addRewards(Node* row, const Row& shown, float left, float y) const {
    if (!shown.rewardsPicture.empty()) {
        auto* picture = Sprite::createWithSpriteFrameName(shown.rewardsPicture);
        picture->setPosition(left + picture->getContentSize().width / 2, y);
        picture->setName("Reward0");
        row->addChild(picture);
        return;
    }
    int k = 0;
    for (const auto& [item, count] : shown.rewards) {
        auto* picture = Sprite::createWithSpriteFrameName(Props::getSpriteName(item, Small));
        const Scale9Sprite* badge = attachRewardAmount(picture, static_cast<int>(count));
        // The amount badge may be wider than its picture, so the wider of the two sets the room.
        // With spans of 60 and the gap of 20, the centres lie 30, 110 and 190 from `left`.
        const float span = std::max(picture->getContentSize().width, badge->getContentSize().width);
        picture->setPosition(left + span / 2 + (span + kRewardGap) * static_cast<float>(k), y);
        picture->setName("Reward" + std::to_string(k));
        row->addChild(picture);
        ++k;
    }
}

void RewardTableLayer::addState(Node* row, const Row& shown, size_t index, float margin, float y) {
    switch (shown.state) {
        case RewardRowState::Taken: {
            auto* mark = Sprite::createWithSpriteFrameName("window-newbie-complete.png");
            const float markWidth = mark->getContentSize().width;
            mark->setPosition(kRowWidth - markWidth / 2 - margin, y);
            mark->setName("Taken");
            row->addChild(mark);
            Label* got = rowText(localizedString("Got"), kGotText);
            // Built from the mark leftwards: half the mark, the gap of 10, then half the label, so
            // the two cannot overlap.
            got->setPosition(mark->getPositionX() - (markWidth / 2 + got->getContentSize().width / 2 + kGotGap), y);
            got->setName("Got");
            row->addChild(got);
            return;
        }
        case RewardRowState::Open: {
            Label* open = rowText(localizedString("UNRealized"), kOpenText);
            open->setPosition(kRowWidth - open->getContentSize().width / 2 - margin, y);
            open->setName("UNRealized");
            row->addChild(open);
            return;
        }
        case RewardRowState::Claimable: {
            auto* button = Scale9Sprite::createWithSpriteFrameName("btn-g-m.png", kButtonCapInsets);
            button->setPreferredSize(kButtonSize);
            button->setPosition(kRowWidth - kButtonSize.width / 2 - margin, y);
            button->setName("GetReward");
            Label* title = rowText(localizedString("GetReward"), Color4B::WHITE, kButtonTextSize);
            title->setPosition(kButtonTitlePosition);
            button->addChild(title);
            row->addChild(button);
            // The handler keeps the row index from this build; a cell reused for another row gets
            // a new button with its own index.
            listenAsSpriteButton(button, [this, button, index] {
                const Size size = button->getContentSize();
                // The top centre in the button's own coordinates, (78, 56) at its set size, turned
                // into a world position for the subclass.
                claim(index, button->convertToWorldSpace(Vec2(size.width / 2, size.height)));
            }, table);
            return;
        }
    }
}
