/*
 * Shows the task model's list as reward rows and lets a finished task be claimed. The rows are
 * read from the shared Task model at each call rather than kept here, so a claim shows the next
 * time its row is described. When the server time is known a countdown runs below the table, and
 * at zero the popup puts a new instance in its place instead of updating itself.
 */
#include "screens/TaskLayer.h"

#include <algorithm>

#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "level/scene/HudLabels.h"
#include "model/GetProps.h"
#include "model/Props.h"
#include "model/Reward.h"
#include "model/Task.h"
#include "server/Server.h"
#include "ui/CountdownBox.h"

using namespace engine;

namespace {

const Size kIconFrameSize(118, 118);
const Rect kIconFrameCapInsets(9, 9, 2, 2);
constexpr float kEmptyTextSize = 36;
constexpr float kEmptyTextWidth = 654;
constexpr float kCountdownTextSize = 30;
constexpr float kCountdownGap = 30;
constexpr float kLabelToBox = 12;
const Color4B kDarkText(51, 51, 51, 255);

std::string localizedString(const std::string& key) { return LocalLanguage::getInstance()->localizedString(key); }

const std::vector<TaskInfo>& tasks() { return Task::getInstance()->getTasks(); }

}  // namespace

// A reward already taken wins over progress. Meeting the condition exactly is enough: 5 of 5 is
// Claimable, 4 of 5 is Open.
RewardRowState TaskLayer::rowState(int realized, int rewarded, int condition) {
    if (rewarded == 1) return RewardRowState::Taken;
    // Rate and share tasks never reach this platform's list; a stored one shows as open.
    return realized >= condition ? RewardRowState::Claimable : RewardRowState::Open;
}

bool TaskLayer::init() {
    if (!PopupLayer::init(localizedString("Task"), kHeight, true)) return false;
    if (tasks().empty()) {
        Label* empty = Label::createWithSystemFont(
            localizedString(Server::getServerTime() < 1 ? "NeedServer" : "TaskEmpty"),
            CommonUtils::getSystemFont(false, FontRegular), kEmptyTextSize, Size(kEmptyTextWidth, 0),
            TextHAlignment::CENTER);
        empty->setTextColor(kDarkText);
        empty->setPosition(kContentWidth / 2, (kHeight - 84 + 7) / 2);
        empty->setName("Empty");
        contentNode->addChild(empty);
    } else {
        buildTable("TaskRefresh", "TaskAutoRefresh");
    }
    // The countdown is built over an empty list too, so that popup also renews itself; without
    // server time there is none.
    if (Server::getServerTime() >= 1) buildCountdown();
    return true;
}

void TaskLayer::buildCountdown() {
    refreshSeconds = static_cast<float>(Task::getInstance()->getRefreshTime());
    Label* label = hud_labels::text(localizedString("RefreshIn"), FontRegular, kCountdownTextSize);
    const float labelWidth = label->getContentSize().width;
    // Centres label, gap and box as one group: the label's centre moves left by half of box plus
    // gap, whatever the label's own width. The negative y puts the group below the content node's
    // origin.
    label->setPosition(kContentWidth / 2 - (kCountdownBoxSize.width + kLabelToBox) / 2,
                       -kCountdownGap - label->getContentSize().height / 2);
    label->setName("RefreshIn");
    contentNode->addChild(label);
    Scale9Sprite* box = makeCountdownBox(refreshSeconds);
    box->setPosition(label->getPositionX() + labelWidth / 2 + kLabelToBox + kCountdownBoxSize.width / 2,
                     label->getPositionY());
    box->setName("Countdown");
    contentNode->addChild(box);
    schedule([this](float dt) { countDown(dt); }, 1.0f, "TimeCount");
}

void TaskLayer::countDown(float dt) {
    refreshSeconds -= dt;
    if (refreshSeconds > 0) {
        // The lookup depends on the name buildCountdown gives the box, which is added before the
        // schedule starts.
        setCountdownBoxTime(static_cast<Scale9Sprite*>(contentNode->getChildByName("Countdown")), refreshSeconds);
        return;
    }
    // A fresh popup reads the renewed list; until the model has renewed it, that one comes back here
    // a second later.
    Node* parent = getParent();
    TaskLayer* next = createAutoreleased<TaskLayer>();
    if (!parent || !next) return;
    next->closeCallback = closeCallback;
    // The new popup goes in before this one leaves, and the removal comes last because it may
    // destroy this object.
    parent->addChild(next);
    removeFromParent();
}

ssize_t TaskLayer::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(rowCount()); }

size_t TaskLayer::rowCount() const { return tasks().size(); }

RewardTableLayer::Row TaskLayer::describeRow(size_t index) const {
    const TaskInfo& info = tasks().at(index);
    const int condition = Task::getTaskConditions(info.type);
    Row row;
    row.intro = Task::getTaskIntro(info.type);
    // The rewards task's item is drawn only when it is taken.
    if (info.type == RewardsTask) {
        row.rewardsPicture = "common-rewards-props.png";
    } else {
        row.rewards = Reward::task(info.type);
    }
    // A negative number would turn into a huge unsigned one, so -1 is shown as 0. The state below
    // still compares the raw values.
    row.realized = static_cast<unsigned>(std::max(info.realized.value(), 0));
    row.condition = static_cast<unsigned>(std::max(condition, 0));
    row.state = rowState(info.realized.value(), info.rewarded.value(), condition);
    return row;
}

Node* TaskLayer::makeIcon(size_t index) const {
    auto* frame = Scale9Sprite::createWithSpriteFrameName("window-task-bg.png", kIconFrameCapInsets);
    frame->setPreferredSize(kIconFrameSize);
    auto* picture = Sprite::createWithSpriteFrameName(Task::getTaskSpriteName(tasks().at(index).type));
    picture->setNormalizedPosition(Vec2(0.5f, 0.5f));
    frame->addChild(picture);
    return frame;
}

// Checks bounds and state again instead of relying on the drawn button, so a tap on a row already
// taken does nothing. The task is marked as rewarded first and the reward granted second; a
// refused grant takes the mark back, and the reward is shown only when both steps succeed.
void TaskLayer::claim(size_t index, const Vec2& buttonTop) {
    if (index >= rowCount()) return;
    // A copy, because the model owns the list and the calls below may change it while the type is
    // still needed.
    const TaskInfo info = tasks()[index];
    const int condition = Task::getTaskConditions(info.type);
    if (rowState(info.realized.value(), info.rewarded.value(), condition) != RewardRowState::Claimable) return;
    if (!Task::getInstance()->rewardTask(info.type)) return;
    const RewardMap reward = Reward::task(info.type);
    if (!Props::changeNumOfProps(reward)) {
        // Nothing granted, nothing taken.
        Task::getInstance()->returnTaskReward(info.type);
        return;
    }
    GetProps::popShow(reward, buttonTop, nullptr);
}
