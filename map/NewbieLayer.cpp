/*
 * Shows the newbie tasks as a popup with a banner and a scrolling list, one row per task, each row
 * in one of three states: reward taken, not yet done, or ready to collect. init builds everything
 * from the NewbieTask model and scrolls to the first row that is ready. A tap on a row's button
 * goes to collect, which has the model accept the claim before it hands out the props. A
 * NewbieTaskChange event does not patch rows; it schedules rebuild, which puts a freshly built
 * popup in this one's place.
 */
#include "map/NewbieLayer.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "level/scene/HudLabels.h"
#include "model/GetProps.h"
#include "model/NewbieTask.h"
#include "model/Props.h"
#include "model/Reward.h"
#include "screens/ReminderDate.h"
#include "server/Server.h"
#include "ui/ListButton.h"
#include "ui/RewardCell.h"
#include "ui/SpriteButtonTouch.h"

using namespace engine;

namespace {

constexpr float kBoxWidth = 686;
constexpr float kBannerHeight = 200;
constexpr float kRowWidth = 666;
constexpr float kRowHeight = 180;
constexpr float kInset = (kBoxWidth - kRowWidth) / 2;                   // 10
constexpr float kOuter = (PopupLayer::kContentWidth - kBoxWidth) / 2;   // 14
// The 53 is the strip kept for the heading, whose centre line is the 26.5 used in addRow. What is
// left above and below the reward cell is shared equally.
constexpr float kCellMargin = (kRowHeight - 53 - kRewardCellSide) / 2;  // 25.5
// 4 * 10 + 3 * 180 = 580, of which the list gets 560: exactly three rows with the two gaps between
// them.
constexpr float kBoxHeight = 4 * kInset + 3 * kRowHeight;
constexpr float kBannerY = NewbieLayer::kHeight - 84 - kOuter - kBannerHeight / 2;
const Rect kBannerCapInsets(30, 100, 2, 1);
const Rect kBoxCapInsets(19, 19, 2, 2);
const Rect kRowCapInsets(14, 60, 2, 1);
constexpr float kTextFromEdge = 20;
constexpr float kIntroWidth = 400;
constexpr float kTitleFontSize = 30;
constexpr float kIntroFontSize = 24;
constexpr float kHeadingFontSize = 30;
constexpr float kStateFontSize = 32;
const Color4B kTitleColour(255, 242, 98, 255);
const Color4B kGotColour(79, 202, 50, 255);
const Color4B kUnrealizedColour(204, 204, 204, 255);
constexpr float kGotSpace = 10;

LocalLanguage* texts() { return LocalLanguage::getInstance(); }

void place(Node* node, const Vec2& anchor, const Vec2& position, Node* parent) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    parent->addChild(node);
}

}  // namespace

bool NewbieLayer::init() {
    if (!PopupLayer::init(texts()->localizedString("Newbie"), kHeight, true)) return false;

    auto* banner = Scale9Sprite::createWithSpriteFrameName("window-newbie-pic.png", kBannerCapInsets);
    banner->setPreferredSize(Size(kBoxWidth, kBannerHeight));
    banner->setPosition(kContentWidth / 2, kBannerY);
    banner->setName("Banner");
    contentNode->addChild(banner);
    Label* intro = hud_labels::text(texts()->localizedString("NewbieIntro"), FontRegular, kIntroFontSize);
    // The intro must have its final width before the title is placed, because the title's position
    // depends on the intro's height, and wrapping changes that.
    if (intro->getContentSize().width > kIntroWidth) intro->setWidth(kIntroWidth);
    Label* title = hud_labels::text(texts()->localizedString("NewbieTitle"), FontRegular, kTitleFontSize, kTitleColour);
    title->setName("Title");
    // The offsets 3 and 6 centre the two texts as one block. With an intro 60 high and a title 36
    // high, the title is centred at 133 and spans 115 to 151, the intro spans 49 to 109, and the
    // middle of both is 100, half the banner.
    place(title, Vec2::ANCHOR_MIDDLE_LEFT,
          Vec2(kTextFromEdge, kBannerHeight / 2 + intro->getContentSize().height / 2 + 3), banner);
    intro->setName("Intro");
    place(intro, Vec2::ANCHOR_TOP_LEFT,
          Vec2(kTextFromEdge, title->getPositionY() - (title->getContentSize().height / 2 + 6)), banner);

    auto* box = Scale9Sprite::createWithSpriteFrameName("window-box-bg.png", kBoxCapInsets);
    box->setPreferredSize(Size(kBoxWidth, kBoxHeight));
    box->setPosition(kContentWidth / 2, kBannerY - (kOuter + kBannerHeight / 2 + kBoxHeight / 2));
    box->setName("Box");
    contentNode->addChild(box);

    const std::vector<NewbieTaskInfo> tasks = NewbieTask::getInstance()->getNewbieTasks();
    const int count = int(tasks.size());
    Layer* rows = Layer::create();
    // An empty list would give -10, so the height is held at 0. Seven rows give 190 * 7 - 10 =
    // 1320.
    rows->setContentSize(Size(kRowWidth, std::max((kRowHeight + kInset) * float(count) - kInset, 0.0f)));
    const Size viewSize(kRowWidth, kBoxHeight - 2 * kInset);
    scrollView = ScrollView::create(viewSize, rows);
    scrollView->setDirection(ScrollView::Direction::VERTICAL);
    // With the extra unit the content is taller than the view even at exactly three rows, 561
    // against 560.
    scrollView->setContentSize(Size(rows->getContentSize().width, rows->getContentSize().height + 1));
    scrollView->setPosition(kInset, kInset);
    scrollView->setName("List");
    box->addChild(scrollView);
    float firstReady = -1;
    for (int i = 0; i < count; ++i) {
        const float top = addRow(rows, i, count, tasks[size_t(i)]);
        // Rows that are not ready return -1, and the first real top edge is kept, so the earliest
        // ready task wins.
        if (top >= 0 && firstReady < 0) firstReady = top;
    }
    // The smallest offset shows the top of the list, which is where it stays when no row is ready.
    scrollView->setContentOffset(scrollView->minContainerOffset(), false);
    if (firstReady >= 0) {
        // Brings the ready row's top edge to the top of the view. With seven rows, index 3 has its
        // top at 750, giving 560 - 750 = -190. For the last rows the result would be beyond the
        // end of the list, so it is clamped.
        const float y = std::clamp(viewSize.height - firstReady, scrollView->minContainerOffset().y,
                                   scrollView->maxContainerOffset().y);
        scrollView->setContentOffset(Vec2(scrollView->getContentOffset().x, y), false);
    }

    // The Newbie button's tip on the map is judged by this same remind date.
    dismissReminderForToday(Server::getServerTime(), Server::getNewbieRemindDate(), Server::setNewbieRemindDate);

    getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("NewbieTaskChange",
                                    [this](EventCustom*) { scheduleOnce([this](float) { rebuild(); }, 0, kRefreshKey); }),
        this);
    return true;
}

// Builds one row and returns its top edge in the coordinates of rows if there is a reward to
// collect, otherwise -1.
float NewbieLayer::addRow(Node* rows, int index, int count, const NewbieTaskInfo& task) {
    const auto type = static_cast<NewbieTaskType>(task.type);
    auto* row = Scale9Sprite::createWithSpriteFrameName("window-activity-bar.png", kRowCapInsets);
    row->setPreferredSize(Size(kRowWidth, kRowHeight));
    // Heights count from the bottom, so the index is turned round: with seven rows, index 0 is
    // centred at 90 + 190 * 6 = 1230 and index 6 at 90.
    row->setPosition(kRowWidth / 2, kRowHeight / 2 + (kRowHeight + kInset) * float(count - 1 - index));
    row->setName(format("Row%d", index));
    rows->addChild(row);

    const std::string day = texts()->localizedFormat("DayIdx", {int64_t{index + 1}});
    Label* heading =
        hud_labels::text(format("%s %s", day.c_str(), NewbieTask::getIntro(type).c_str()), FontRegular, kHeadingFontSize);
    heading->setName("Heading");
    place(heading, Vec2::ANCHOR_MIDDLE_LEFT, Vec2(kTextFromEdge, kRowHeight - 26.5f), row);

    int e = 0;
    for (const auto& [item, amount] : Reward::newbieTask(type)) {
        Node* cell = makeRewardCell(item, int(amount));
        // With a margin of 25.5 and a cell side of 76, the first centre is at 63.5 and the next at
        // 165.
        cell->setPosition(kCellMargin + kRewardCellSide / 2 + (kCellMargin + kRewardCellSide) * float(e++),
                          kCellMargin + kRewardCellSide / 2);
        cell->setName("Reward" + std::to_string(int(item)));
        row->addChild(cell);
    }

    const Vec2 stateRight(kRowWidth - kCellMargin, kCellMargin + kRewardCellSide / 2);
    // Tested before realized, so a reward already taken shows as such whatever the other value
    // says.
    if (task.rewarded.value() == 1) {
        auto* mark = Sprite::createWithSpriteFrameName("window-newbie-complete.png");
        mark->setName("GotMark");
        place(mark, Vec2::ANCHOR_MIDDLE_RIGHT, stateRight, row);
        Label* got = hud_labels::text(texts()->localizedString("Got"), FontRegular, kStateFontSize, kGotColour);
        got->setName("Got");
        place(got, Vec2::ANCHOR_MIDDLE_RIGHT, stateRight - Vec2(mark->getContentSize().width + kGotSpace, 0), row);
        return -1;
    }
    if (task.realized.value() != 1) {
        Label* open = hud_labels::text(texts()->localizedString("UNRealized"), FontRegular, kStateFontSize, kUnrealizedColour);
        open->setName("UNRealized");
        place(open, Vec2::ANCHOR_MIDDLE_RIGHT, stateRight, row);
        return -1;
    }
    Scale9Sprite* button = makeListButton("btn-g-l.png", texts()->localizedString("GetReward"));
    button->setName("Collect");
    // The position is the button's centre, so half its width is taken off to bring its right edge
    // to where the other states end.
    button->setPosition(stateRight - Vec2(kListButtonWidth / 2, 0));
    row->addChild(button);
    listenAsSpriteButton(button, [this, index, button] { collect(index, button); }, scrollView);
    return row->getPositionY() + kRowHeight / 2;
}

// Receives an index and not the task, so that the model's present state is checked at the moment
// of the tap.
void NewbieLayer::collect(int index, Node* button) {
    const Size size = button->getContentSize();
    // The starting point for the reward display, the middle of the button's upper edge, is worked
    // out before the model is touched.
    const Vec2 from = button->convertToWorldSpace(Vec2(size.width / 2, size.height));
    NewbieTask* model = NewbieTask::getInstance();
    const std::vector<NewbieTaskInfo>& tasks = model->getNewbieTasks();
    if (index < 0 || size_t(index) >= tasks.size()) return;
    const NewbieTaskInfo& task = tasks[size_t(index)];
    const auto type = static_cast<NewbieTaskType>(task.type);
    // The order counts: rewarded(type) runs only for a task that is done and unclaimed, and the
    // props are added only if it returns true. A tap that finds the reward already taken gives
    // nothing.
    if (task.realized.value() != 1 || task.rewarded.value() == 1 || !model->rewarded(type)) return;
    const RewardMap reward = Reward::newbieTask(type);
    Props::changeNumOfProps(reward);
    GetProps::popShow(reward, from, nullptr);
}

void NewbieLayer::rebuild() {
    Node* parent = getParent();
    if (!parent) return;
    // The replacement is built while this popup is still in place, so if that fails, the old one
    // stays open.
    NewbieLayer* fresh = createAutoreleased<NewbieLayer>();
    if (!fresh) return;
    const Vec2 offset = scrollView->getContentOffset();
    // Keeps the reader's scroll height, overriding the jump to the first ready row that the new
    // popup made in its own init.
    fresh->scrollView->setContentOffset(Vec2(fresh->scrollView->minContainerOffset().x, offset.y), false);
    parent->addChild(fresh);
    // Must be the last statement, as leaving the parent may destroy this layer.
    removeFromParent();
}
