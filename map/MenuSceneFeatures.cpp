// The map's two columns of feature buttons, their red tips and the screens they open.
#include <cmath>

#include "common/CommonUtils.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Scheduler.h"
#include "map/FeatureScreens.h"
#include "map/FeatureTips.h"
#include "map/MenuScene.h"
#include "map/MenuSceneButtons.h"
#include "model/Achievement.h"
#include "model/Fishing.h"
#include "model/NewbieTask.h"
#include "model/Present.h"
#include "model/Props.h"
#include "model/Role.h"
#include "model/Task.h"
#include "model/Training.h"
#include "server/Server.h"
#include "ui/FullScreenLayer.h"
#include "ui/PopupLayer.h"

using namespace engine;

namespace {

constexpr float kMargin = 12;
constexpr float kRowGap = 50;
constexpr float kFirstRowGap = 12 + 50;
constexpr const char* kTimeCount = "TimeCount";
constexpr float kFirstCheckDelay = 0.01f;

// One affordable role is enough to light the tip. Level 0 means the role is still locked, so its
// unlock cost is compared; from level 1 on it is the upgrade cost.
bool roleTip() {
    Role* roles = Role::getInstance();
    for (RoleType role : kUpgradableRoles) {
        const RoleCost cost = roles->getRoleLevel(role) == 0 ? roles->unlockRoleNeed(role) : roles->upgradeRoleNeed(role);
        // Fragments are counted per role, while the other items come from the shared props, so the
        // lookup has to know which role is being priced.
        const bool covered = feature_tips::costCovered(cost, [roles, role](PropsType item) -> long long {
            return item == Fragment ? roles->getRoleFragment(role) : Props::numOfProps(item);
        });
        if (covered) return true;
    }
    return false;
}

bool achievementTip() {
    std::vector<feature_tips::Progress> entries;
    for (const AchievementInfo& info : Achievement::getInstance()->getAchievements()) {
        // The unsigned cast lets one comparison reject both ends: 3 and above is skipped, and a
        // negative value turns into a huge one and is skipped too. Just 0, 1 and 2 go on to
        // getAchievementLevel.
        const auto rewarded = static_cast<unsigned>(info.rewarded.value());
        if (rewarded > 2) continue;
        entries.push_back({static_cast<uint32_t>(info.realized.value()),
                           Achievement::getConditions(info.type, Achievement::getAchievementLevel(rewarded)), true});
    }
    return feature_tips::anyReached(entries);
}

// While the server time is below 1 the tip stays off, and the three pond questions are not asked.
bool fisheryTip() {
    return Server::getServerTime() >= 1 && (Fishing::canPut() || Fishing::canFeed() || Fishing::canHarvest());
}

using Handler = void (MenuScene::*)(Ref*, Control::EventType);
// One row of the button table. The tip is a plain function pointer, so the lambdas in the table
// may capture nothing and read their dates anew at each call.
struct Feature {
    const char* frame;
    const char* name;
    Handler handler;
    CourseType course;
    const char* event;   // the change event its tip follows; null for a tip checked every second
    bool (*tip)();
};

// The row order is the order on screen, filling left and right in turn. The table has static
// storage, which the button callbacks rely on: they keep pointers to its rows long after
// buildFeatureButtons has returned.
const Feature kFeatures[] = {
    {"map-fn-role.png", "Role", &MenuScene::roleInfoBtnTouchUpInside, RoleCourse, "RoleInfoChange", roleTip},
    {"map-fn-achievement.png", "Achievement", &MenuScene::achievementBtnTouchUpInside, AchievementCourse,
     "AchievementChange", achievementTip},
    {"map-fn-fishery.png", "Fishery", &MenuScene::fishingBtnTouchUpInside, FisheryCourse, nullptr, fisheryTip},
    {"map-fn-training.png", "Training", &MenuScene::trainingBtnTouchUpInside, TrainingCourse, nullptr,
     [] { return feature_tips::trainingTip(Server::getServerTime(), Training::getDate(TimeMode), Training::getDate(MoveMode)); }},
    {"map-fn-sign.png", "SignIn", &MenuScene::signInBtnTouchUpInside, SignCourse, nullptr,
     [] { return feature_tips::signInTip(Server::getServerTime(), Server::getCheckInBeginDate(), Server::getLatestCheckInDate()); }},
    {"map-fn-spin.png", "Lottery", &MenuScene::lotteryBtnTouchUpInside, SpinCourse, nullptr,
     [] { return feature_tips::dayPassedTip(Server::getServerTime(), Server::getLotteryDate()); }},
    {"map-fn-task.png", "Task", &MenuScene::taskBtnTouchUpInside, TaskCourse, "TaskRefresh",
     MenuScene::finishedTaskWaiting},
    {"map-fn-invite.png", "Invite", &MenuScene::inviteBtnTouchUpInside, InviteCourse, nullptr,
     [] { return feature_tips::dayPassedTip(Server::getServerTime(), Server::getInviteRemindDate()); }},
    {"map-fn-activity.png", "Events", &MenuScene::eventBtnTouchUpInside, ActivityCourse, nullptr,
     [] { return feature_tips::dayPassedTip(Server::getServerTime(), Server::getActivityRemindDate()); }},
    {"map-fn-newbie.png", "Newbie", &MenuScene::newbieBtnTouchUpInside, NewbieCourse, nullptr,
     [] { return feature_tips::dayPassedTip(Server::getServerTime(), Server::getNewbieRemindDate()); }},
};

}  // namespace

// Builds one progress entry per task, whose flag is false once the reward has been taken (rewarded
// is 1). Both the Task button's tip and autoShowWindow use the answer, so the two agree on when a
// task is waiting.
bool MenuScene::finishedTaskWaiting() {
    std::vector<feature_tips::Progress> entries;
    for (const TaskInfo& info : Task::getInstance()->getTasks())
        entries.push_back({static_cast<uint32_t>(info.realized.value()),
                           static_cast<uint32_t>(Task::getTaskConditions(info.type)), info.rewarded.value() != 1});
    return feature_tips::anyReached(entries);
}

// Called by buildTopBar with the lower edge of the lives button, from which the first row hangs.
void MenuScene::buildFeatureButtons(float livesBottom) {
    const Size size = getContentSize();
    float y0 = 0;
    int n = 0;
    for (const Feature& feature : kFeatures) {
        // Skipping happens before n is raised, so a left-out feature leaves no hole: the following
        // button moves into its place and may change sides.
        if (feature.course == ActivityCourse && Present::allFinished()) continue;
        if (feature.course == NewbieCourse && NewbieTask::allFinished()) continue;
        ControlButton* button = map_buttons::pictureButton(feature.frame);
        button->setName(feature.name);
        const Size box = button->getContentSize();
        // The first button's height fixes the top row for both columns. With a height of 80 its
        // centre lies 62 + 40 = 102 below livesBottom.
        if (n == 0) y0 = livesBottom - kFirstRowGap - box.height / 2;
        const float x = n % 2 == 0 ? box.width / 2 + kMargin : size.width - box.width / 2 - kMargin;
        // The integer division puts two buttons in a row: n of 0 and 1 give row 0, n of 5 gives
        // row 2 on the right. At a height of 80, rows are 130 apart.
        button->setPosition(x, y0 - (box.height + kRowGap) * float(n / 2));
        button->addTargetWithActionForControlEvents(this, feature.handler, Control::EventType::TOUCH_UP_INSIDE);
        addChild(button);
        const Feature* entry = &feature;
        auto check = [this, button, entry] { showFeatureTip(button, entry->course, entry->tip()); };
        // An event reports changes alone, so these tips also need one check right away. The
        // listener is tied to the button, which the callback uses through a raw pointer.
        if (feature.event) {
            getEventDispatcher()->addEventListenerWithSceneGraphPriority(
                EventListenerCustom::create(feature.event, [check](EventCustom*) { check(); }), button);
            check();
        } else {
            // Tips without an event depend on the clock or on dates, so they are polled: first
            // after 0.01 s, then once a second. The timer belongs to the button, the node its
            // callback works on.
            button->schedule([check](float) { check(); }, 1.0f, Scheduler::REPEAT_FOREVER, kFirstCheckDelay, kTimeCount);
        }
        ++n;
    }
}

// Besides drawing the mark, a lit tip records where its button stands, which is what showCourse
// chooses its finger from. Buttons and finger are both children of the map, so the position can be
// used unchanged.
void MenuScene::showFeatureTip(ControlButton* button, CourseType type, bool on) {
    showTipsMark(on, button);
    if (on) tipPositions[type] = button->getPosition();
}

void MenuScene::showTipsMark(bool on, Node* button) {
    // Looking the mark up by name makes repeated calls harmless. The polled tips come here every
    // second, and without the lookup each lit check would add another mark.
    Node* mark = button->getChildByName(kTipsMark);
    if (on && !mark) {
        Sprite* tip = Sprite::createWithSpriteFrameName("map-fn-tips.png");
        tip->setName(kTipsMark);
        tip->setNormalizedPosition(Vec2(0.9f, 0.9f));
        button->addChild(tip);
    } else if (!on && mark) {
        mark->removeFromParent();
    }
}

// A screen that cannot be built opens nothing and ends no tutorial step.
void MenuScene::openFeature(Node* screen, CourseType type) {
    if (!screen) return;
    // The two screen types reach their closeCallback through separate overloads, hence the casts.
    // A screen of neither type is still added to the map but ends no step.
    if (auto* popup = dynamic_cast<PopupLayer*>(screen)) courseCallback(type, popup);
    if (auto* page = dynamic_cast<FullScreenLayer*>(screen)) courseCallback(type, page);
    addChild(screen);
}

// Like the handlers below, this has the signature that the Handler type asks for. The course
// passed on must match the one in the button's kFeatures row: the finger is tagged with the row's
// course, and endFeatureStep removes it when the tags agree.
void MenuScene::roleInfoBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openFeature(feature_screens::role(), RoleCourse);
}

void MenuScene::achievementBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openFeature(feature_screens::achievements(), AchievementCourse);
}

void MenuScene::fishingBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openFeature(feature_screens::fishPond(), FisheryCourse);
}

void MenuScene::trainingBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openFeature(feature_screens::training(), TrainingCourse);
}

// autoShowWindow can open the sign-in screen without this handler; a tap is what ends SignCourse.
void MenuScene::signInBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openFeature(feature_screens::signIn(), SignCourse);
}

void MenuScene::lotteryBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openFeature(feature_screens::lottery(), SpinCourse);
}

void MenuScene::taskBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openFeature(feature_screens::tasks(), TaskCourse);
}

void MenuScene::inviteBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openFeature(feature_screens::invitation(), InviteCourse);
}

// This button exists only if Present::allFinished() was false when the buttons were built.
void MenuScene::eventBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openFeature(feature_screens::events(), ActivityCourse);
}

// Tied in the same way to NewbieTask::allFinished(), which is asked once, while the map is being
// built.
void MenuScene::newbieBtnTouchUpInside(Ref*, Control::EventType) {
    CommonUtils::playClickSound();
    openFeature(feature_screens::beginnerTasks(), NewbieCourse);
}
