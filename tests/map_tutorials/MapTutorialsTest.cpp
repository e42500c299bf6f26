// The map's tutorial fingers, the popups it opens by itself on entry, and every button's screen.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/base/Director.h"
#include "map/LevelLocateLayer.h"
#include "map/LevelSelectedLayer.h"
#include "map/MenuScene.h"
#include "map/NewbieLayer.h"
#include "model/Course.h"
#include "model/PurchaseCoinLayer.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/PurchaseLifeLayer.h"
#include "model/Task.h"
#include "screens/AchievementLayer.h"
#include "screens/BagLayer.h"
#include "screens/EventLayer.h"
#include "screens/FishingLayer.h"
#include "screens/InviteLayer.h"
#include "screens/LoginOutLayer.h"
#include "screens/LotteryLayer.h"
#include "screens/RoleLayer.h"
#include "screens/SignInLayer.h"
#include "screens/TaskLayer.h"
#include "screens/TrainingLayer.h"
#include "server/Server.h"
#include "common/InfoUtils.h"
#include "tests/support/MapSceneFixture.h"
#include "ui/FullScreenLayer.h"
#include "ui/PopupLayer.h"
#include "ui/SettingLayer.h"

using namespace engine;

namespace {

// Names of the map's button nodes by course step. The finger test looks a pending step up here
// with at(), so a step that gains a tip but has no entry makes that test throw. The names are also
// searched among the map's direct children, without going deeper.
const std::map<CourseType, const char*> kButtons = {
    {RoleCourse, "Role"},       {AchievementCourse, "Achievement"}, {FisheryCourse, "Fishery"},
    {TrainingCourse, "Training"}, {SignCourse, "SignIn"},          {SpinCourse, "Lottery"},
    {TaskCourse, "Task"},       {InviteCourse, "Invite"},           {ActivityCourse, "Events"},
    {NewbieCourse, "Newbie"}};

class MapTutorialsTest : public MapSceneFixture {
protected:
    // Falls on the same day as kDayStart, so dates stored as either one count as today while the
    // server clock stands at noon.
    static constexpr int64_t kNoon = kDayStart + kDay / 2;

    // The first step in tipPositions still pending, 0 when none.
    static int firstPendingTip(MenuScene* map, int after = 0) {
        // Steps come in the iteration order of tipPositions, and the comparison is strict, so
        // passing the first pending step yields the one after it. Since after is at least 0 in
        // these tests, a returned 0 can't be mistaken for a step.
        for (const auto& [type, position] : map->tipPositions)
            if (type > after && Course::isNeedCourse(type)) return type;
        return 0;
    }
    // Closes the screen on top of the map through its own close button.
    static void closeTop(MenuScene* map) {
        // The screen opened last is taken to be the last child, so call this while a screen is
        // open. When the last child is neither a popup nor a full-screen page, nothing happens.
        Node* top = map->getChildren().back();
        // The return also keeps top from being looked at again once its close handler has run.
        if (auto* popup = dynamic_cast<PopupLayer*>(top)) return popup->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        if (auto* page = dynamic_cast<FullScreenLayer*>(top)) page->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    }
    // A failed ASSERT here leaves only this helper; the calling test records the failure but goes
    // on.
    static void finishAllPresents() {
        ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey("Player", "E2D47A5E-AFD2-473B-A324-E905393F709A", "1"));
    }
    // Which automatic popup an entry opens: 'S'ign-in, 'L'ottery, 'T'asks, 'E'vents or '-'.
    char entryPopup() {
        // Each call runs the map again, so two calls in a row act as two entries, and the second
        // sees what the first one stored.
        MenuScene* map = runMap();
        const char shown = childrenOf<SignInLayer>(map)    ? 'S'
                           : childrenOf<LotteryLayer>(map) ? 'L'
                           : childrenOf<TaskLayer>(map)    ? 'T'
                           : childrenOf<EventLayer>(map)   ? 'E'
                                                           : '-';
        // The chain above stops at its first match, so it alone would hide a second popup. With
        // sign-in and lottery both open it gives 'S', but the sum is 2 and this check fails.
        EXPECT_EQ(childrenOf<SignInLayer>(map) + childrenOf<LotteryLayer>(map) + childrenOf<TaskLayer>(map) +
                      childrenOf<EventLayer>(map),
                  shown == '-' ? 0 : 1);
        return shown;
    }
};

}  // namespace

TEST_F(MapTutorialsTest, TheFirstLevelsFingerStandsOnTheCurrentLevelAndHidesUnderItsPopup) {
    passLevels(0);
    MenuScene* map = runMap();
    ASSERT_NE(map->courseTap, nullptr);
    Node* level1 = findNodeByPath(map, "//Slot0");
    // Positions are relative to the parent node, so comparing them below means something only when
    // finger and level button share one.
    EXPECT_EQ(map->courseTap->getParent(), level1->getParent());
    EXPECT_EQ(map->courseTap->getPosition(), level1->getPosition());
    map->selectLevel(0);
    auto* popup = childOf<LevelSelectedLayer>(map);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(map->courseTap->isVisible());
    popup->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    frames(1);
    EXPECT_TRUE(map->courseTap->isVisible());

    // With two levels passed the third is the current one, and it has a finger of its own until
    // its step is stored as over. The map is run anew for each look, since the finger is chosen on
    // entry.
    passLevels(2);
    EXPECT_NE(runMap()->courseTap, nullptr);
    ASSERT_TRUE(Course::setCourseOver(ThirdLevelCourse));
    EXPECT_EQ(runMap()->courseTap, nullptr);
}

TEST_F(MapTutorialsTest, FeatureFingersFollowTheTipsInStepOrderAndMoveOnWhenTheirScreenCloses) {
    Server::setServerTime(kNoon);
    passLevels(3);
    MenuScene* map = runMap();
    // Tips and finger are read only after two frames have run; the closes further down wait
    // equally long.
    frames(2);
    // Nothing is affordable, so the role tip never came on.
    EXPECT_EQ(map->tipPositions.count(RoleCourse), 0u);
    const int first = firstPendingTip(map);
    ASSERT_NE(first, 0);
    ASSERT_NE(map->courseTap, nullptr);
    // The finger's tag holds its step, which is how the test tells whose finger is showing.
    EXPECT_EQ(map->courseTap->getTag(), first);
    EXPECT_EQ(map->courseTap->getParent(), map);
    // Indexing a map with a missing key would insert an empty position, but first was taken from
    // these same entries.
    EXPECT_EQ(map->courseTap->getPosition(), map->tipPositions[CourseType(first)]);

    // Another pending step's screen ends that step silently; the finger stays.
    const int second = firstPendingTip(map, first);
    ASSERT_NE(second, 0);
    // Kept to compare the node itself: an equal finger built anew in its place would not pass.
    Node* shownFinger = map->courseTap;
    tapNode(map->getChildByName(kButtons.at(CourseType(second))));
    EXPECT_FALSE(Course::isNeedCourse(CourseType(second)));
    EXPECT_EQ(map->courseTap, shownFinger);
    closeTop(map);
    frames(2);
    EXPECT_EQ(map->courseTap, shownFinger);

    // The finger's own screen removes it, and its close moves it on.
    tapNode(map->getChildByName(kButtons.at(CourseType(first))));
    EXPECT_FALSE(Course::isNeedCourse(CourseType(first)));
    // Checked before the close, because the finger goes when its screen opens and the next one
    // comes only after that screen has closed.
    EXPECT_EQ(map->courseTap, nullptr);
    // Both steps visited so far are over, so this search from the start finds a third one, or 0
    // when none is left.
    const int next = firstPendingTip(map);
    closeTop(map);
    frames(2);
    if (next == 0) {
        EXPECT_EQ(map->courseTap, nullptr);
    } else {
        ASSERT_NE(map->courseTap, nullptr);
        EXPECT_EQ(map->courseTap->getTag(), next);
    }
}

TEST_F(MapTutorialsTest, FromTheFifthLevelAnEntryOpensTheFirstPopupThatIsDue) {
    passLevels(4);
    Server::setServerTime(kNoon);
    // Sign-in and lottery are already due here, so the empty entry comes from the level count:
    // four passed levels are too few, five are enough.
    EXPECT_EQ(entryPopup(), '-');
    passLevels(5);
    EXPECT_EQ(entryPopup(), 'S');
    EXPECT_EQ(entryPopup(), 'S');   // every entry until signed in
    // A check-in dated today takes sign-in out of the way, and the lottery is next in line.
    ASSERT_TRUE(Server::setCheckInBeginDate(kDayStart, true));
    ASSERT_TRUE(Server::setLatestCheckInDate(kNoon, true));
    EXPECT_EQ(entryPopup(), 'L');
    ASSERT_TRUE(Server::setLotteryDate(kNoon, true));
    ASSERT_EQ(Task::getInstance()->getTasks().size(), 6u);
    const TaskInfo& task = Task::getInstance()->getTasks()[0];
    // Reporting the whole required count in one call completes the task, leaving a reward to
    // collect. That is what brings up the task popup.
    Task::getInstance()->realizeTask(static_cast<TaskType>(task.type), Task::getTaskConditions(static_cast<TaskType>(task.type)));
    EXPECT_EQ(entryPopup(), 'T');
    // Without the server clock only the task popup can open.
    ASSERT_TRUE(Server::setCheckInBeginDate(0, true));
    ASSERT_TRUE(Server::setLotteryDate(0, true));
    Server::setServerTime(0);
    EXPECT_EQ(entryPopup(), 'T');
    ASSERT_TRUE(Task::getInstance()->rewardTask(static_cast<TaskType>(task.type)));
    EXPECT_EQ(entryPopup(), '-');
    Server::setServerTime(kNoon);
    ASSERT_TRUE(Server::setCheckInBeginDate(kDayStart, true));
    ASSERT_TRUE(Server::setLotteryDate(kNoon, true));
    // Sign-in and lottery are settled for today and the task reward is taken, which leaves the
    // events screen. Its reminder date is cleared so that an earlier showing can't be why it stays
    // shut; the finished presents are.
    ASSERT_TRUE(Server::setActivityRemindDate(0));
    finishAllPresents();
    EXPECT_EQ(entryPopup(), '-');
}

TEST_F(MapTutorialsTest, TheEventsScreenOpensOnceADay) {
    passLevels(5);
    Server::setServerTime(kNoon);
    ASSERT_TRUE(Server::setCheckInBeginDate(kDayStart, true));
    ASSERT_TRUE(Server::setLatestCheckInDate(kNoon, true));
    ASSERT_TRUE(Server::setLotteryDate(kNoon, true));
    EXPECT_EQ(entryPopup(), 'E');
    // Nothing but the previous entry lies between the two calls, so showing the screen is enough
    // to use up the day. Sign-in differs: it returns on each entry until the player has signed in.
    EXPECT_EQ(entryPopup(), '-');
}

TEST_F(MapTutorialsTest, EveryButtonOfTheMapOpensItsScreen) {
    Server::setServerTime(kNoon);
    // Three levels stay below the five at which the map opens popups by itself, so no such screen
    // lies over the buttons or adds to the counts.
    passLevels(3);
    MenuScene* map = runMap();
    using Check = std::function<int(Node*)>;
    // Pairs a button with a function counting the screens of its kind on the map; a null function
    // marks the button that opens none. The order matters: Extension comes before Account, Bag and
    // Location, so those are tapped with the panel open.
    const std::vector<std::pair<const char*, Check>> buttons = {
        {"Lives", childrenOf<PurchaseLifeLayer>},       {"Coins", childrenOf<PurchaseCoinLayer>},
        {"Diamonds", childrenOf<PurchaseDiamondLayer>}, {"Settings", childrenOf<SettingLayer>},
        {"Role", childrenOf<RoleLayer>},                {"Achievement", childrenOf<AchievementLayer>},
        {"Fishery", childrenOf<FishingLayer>},          {"Training", childrenOf<TrainingLayer>},
        {"SignIn", childrenOf<SignInLayer>},            {"Lottery", childrenOf<LotteryLayer>},
        {"Task", childrenOf<TaskLayer>},                {"Invite", childrenOf<InviteLayer>},
        {"Events", childrenOf<EventLayer>},             {"Newbie", childrenOf<NewbieLayer>},
        {"Extension", nullptr},                         {"Account", childrenOf<LoginOutLayer>},
        {"Bag", childrenOf<BagLayer>},                  {"Location", childrenOf<LevelLocateLayer>},
    };
    for (const auto& [name, opened] : buttons) {
        SCOPED_TRACE(name);
        // The path looks at any depth, so buttons nested inside panels are found too.
        Node* button = findNodeByPath(map, std::string("//") + name);
        ASSERT_NE(button, nullptr);
        tapNode(button);
        if (!opened) {
            advance(1.0);   // the extension panel slides open
            // Skips the removal below as well, which would otherwise take away a child belonging
            // to the map itself.
            continue;
        }
        frames(1);
        EXPECT_EQ(opened(map), 1);
        // Detached directly, whatever class the screen has, so it neither covers the next button
        // nor counts again.
        map->getChildren().back()->removeFromParent();
        frames(1);
    }
}
