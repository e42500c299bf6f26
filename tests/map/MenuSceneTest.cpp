// The map scene headless on the virtual clock, over small map files of its own.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/LoadingScene.h"
#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "common/InfoUtils.h"
#include "server/Server.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/ui/ControlButton.h"
#include "map/LevelSelectedLayer.h"
#include "map/MapSlots.h"
#include "map/MenuScene.h"
#include "model/Life.h"
#include "model/PurchaseCoinLayer.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/PurchaseLifeLayer.h"
#include "ui/SettingLayer.h"
#include "model/Passed.h"
#include "screens/AchievementLayer.h"
#include "screens/LotteryLayer.h"
#include "screens/SignInLayer.h"
#include "screens/TaskLayer.h"
#include "tests/support/LevelSceneFixture.h"

using namespace engine;

namespace {

// Three objects 200 wide on a map 1000 high; file y is measured downward.
const char* kThreeObjects = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.2" orientation="orthogonal" width="12" height="10" tilewidth="64" tileheight="100">
 <objectgroup name="levels">
  <object id="1" x="40" y="780" width="200" height="80"/>
  <object id="2" x="284" y="480" width="200" height="80"/>
  <object id="3" x="528" y="180" width="200" height="80"/>
 </objectgroup>
</map>
)";
// The object itself is valid, but its group is not called "levels", so it must give no slots.
const char* kNoGroup = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.2" orientation="orthogonal" width="12" height="10" tilewidth="64" tileheight="100">
 <objectgroup name="other"><object id="1" x="0" y="0" width="200" height="80"/></objectgroup>
</map>
)";
// The right group with nothing in it; dividing slots among its objects would mean dividing by
// zero.
const char* kEmptyGroup = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.2" orientation="orthogonal" width="12" height="10" tilewidth="64" tileheight="100">
 <objectgroup name="levels"></objectgroup>
</map>
)";

// Each test starts on the three-object map, written to the writable directory, which joins the
// search paths so that the scene finds the file by name. Tests set the passed levels first and
// then call runMap, because the scene builds its chart from them.
class MenuSceneTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        FileUtils::getInstance()->addSearchPath(writablePath(), true);
        installMap(kThreeObjects);
    }
    void TearDown() override {
        // The clock source may be a lambda holding a reference to a test's local variable, so it
        // must go before the next test asks for the time. Dropping the Passed instance keeps one
        // test's levels out of the next.
        DeviceClock::setSource({});
        Passed::destroyInstance();
        LevelSceneTest::TearDown();
    }

    // The map file the scene reads, enciphered as the asset builder writes it; "" removes it.
    void installMap(const std::string& text) {
        const std::string path = writablePath() + MenuScene::kMapFile;
        if (text.empty()) {
            std::remove(path.c_str());
            return;
        }
        std::vector<unsigned char> bytes(text.begin(), text.end());
        // The text is padded with zeros to a multiple of 16 before it is enciphered in place: 500
        // bytes become 512, and 512 stay 512.
        bytes.resize((bytes.size() + 15) / 16 * 16, 0);
        CommonUtils::encrypt(bytes.data(), int(bytes.size()));
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before any scene opens the file.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // The old instance is dropped first, so the count is exact even when a test calls this several
    // times. Level indices run from 0 to count - 1.
    static void passLevels(int count, unsigned stars = 2) {
        Passed::destroyInstance();
        Passed* passed = Passed::getInstance();
        passed->passed.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            passed->passed[size_t(i)].levelIndex.setValue(i);
            passed->passed[size_t(i)].stars.setValue(int32_t(stars));
        }
    }

    MenuScene* runMap() {
        MenuScene* map = createAutoreleased<MenuScene>();
        // ASSERT macros work only in functions that return void, so a failure is recorded here and
        // null is returned for the caller to assert on.
        EXPECT_NE(map, nullptr);
        if (!map) return nullptr;
        Director::getInstance()->replaceScene(map);
        // The frames let the director switch to the new scene before a test looks at it. The
        // returned pointer is good only while that scene is kept, so callers fetch it again after
        // each replacement.
        frames(2);
        return map;
    }

    // The index counts slots, chests included: Slot15 is the first chest, and the level with index
    // 15 stands at Slot16.
    static Node* slot(MenuScene* map, int index) { return findNodeByPath(map, "//Slot" + std::to_string(index)); }

    // Counts the node itself and everything below it, at any depth.
    static int countNamed(Node* node, const std::string& name) {
        int n = node->getName() == name;
        for (Node* child : node->getChildren()) n += countNamed(child, name);
        return n;
    }

    // The animation is told by the name of the chest's first child; the result is empty when there
    // is no chest or nothing is playing in it.
    static std::string chestAnimation(Node* chestSlot) {
        Node* chest = chestSlot->getChildByName("Chest");
        if (!chest || chest->getChildren().empty()) return "";
        return chest->getChildren().front()->getName();
    }

    void tapNode(Node* node) {
        // The centre is taken in the node's own space and converted when the tap is made, so it
        // follows the scroll position of that moment.
        const Vec2 centre = node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        tap(centre);
    }

    // Only direct children count, which is where the popups are added. Classes derived from T
    // count too.
    template <class T>
    int childrenOf(Node* parent) {
        int n = 0;
        for (Node* child : parent->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }
};

TEST_F(MenuSceneTest, TheChartFollowsThePassedCount) {
    struct Case {
        int passed;
        int focus;
        int current;   // levels with the current animation
        const char* firstChest;
    };
    // With 0 passed the first chest is locked; with 15 its boss is won, and the next level, index
    // 15, has the focus. With all 800 the focus falls back to 799 and no level is current.
    for (const Case& c : {Case{0, 0, 1, "map-box4"}, Case{15, 15, 1, "map-box1"}, Case{800, 799, 0, "map-box1"}}) {
        SCOPED_TRACE(c.passed);
        passLevels(c.passed);
        MenuScene* map = runMap();
        ASSERT_NE(map, nullptr);
        // Chests have slots but no entry in levelY, so it holds 800 values for 854 slots and is
        // indexed by level.
        EXPECT_EQ(map->levelY.size(), 800u);
        EXPECT_EQ(map->focusLevel, c.focus);
        EXPECT_EQ(countNamed(map, "Current"), c.current);
        EXPECT_EQ(countNamed(map, "RoleBadge"), c.current);
        EXPECT_EQ(chestAnimation(slot(map, 15)), c.firstChest);
        // The z-order is the negative slot index, so a lower slot is drawn over the one above it.
        EXPECT_EQ(slot(map, 5)->getLocalZOrder(), -5);
        // Passed levels carry three stars each; the number is on every level.
        EXPECT_EQ(int(slot(map, 0)->getChildrenCount()), c.passed > 0 ? 1 + 3 + 1 : 1 + 1 + 1 + 1);
        // Slot 3 uses object 0 one map height higher.
        EXPECT_FLOAT_EQ(slot(map, 3)->getPositionY(), slot(map, 0)->getPositionY() + 1000);
        const float top = slot(map, map_slots::kSlotCount - 1)->getBoundingBox().getMaxY();
        EXPECT_FLOAT_EQ(map->mapView->getContainer()->getContentSize().height, top + 200);
        // The focused level is centred as far as the map allows. The offset never goes above 0,
        // and near the top the container's minimum stops it.
        const float expected = std::min(map->mapView->getViewSize().height / 2 - map->levelY[size_t(c.focus)], 0.0f);
        EXPECT_FLOAT_EQ(map->mapView->getContentOffset().y,
                        std::max(expected, map->mapView->minContainerOffset().y));
    }
}

TEST_F(MenuSceneTest, AChestFollowsItsGradesWithoutARebuild) {
    passLevels(15);
    MenuScene* map = runMap();
    ASSERT_EQ(chestAnimation(slot(map, 15)), "map-box1");
    // The chest is addressed by its section, the index of its last level: 14 for Slot15.
    ASSERT_TRUE(Passed::getInstance()->starReward(14, LowGrade));
    frames(1);
    // The same scene must still be running, since a rebuild would go through the loading scene.
    EXPECT_EQ(scene(), map);
    EXPECT_EQ(chestAnimation(slot(map, 15)), "map-box2");
    ASSERT_TRUE(Passed::getInstance()->starReward(14, MiddleGrade));
    ASSERT_TRUE(Passed::getInstance()->starReward(14, HighGrade));
    // No frame runs in between: the chest has to change during the starReward calls themselves.
    EXPECT_EQ(chestAnimation(slot(map, 15)), "map-box3");
}

TEST_F(MenuSceneTest, WithoutSlotsTheMapStillRuns) {
    // In turn: no map file, a file without the "levels" group, and one with the group empty.
    for (const char* text : {"", kNoGroup, kEmptyGroup}) {
        SCOPED_TRACE(text);
        installMap(text);
        passLevels(3);
        MenuScene* map = runMap();
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(map->levelY.empty());
        // Without buttons the focus is the passed count itself, not held to the last level. The
        // content is then only the 200 margin that otherwise lies above the top slot.
        EXPECT_EQ(map->focusLevel, 3);
        EXPECT_FLOAT_EQ(map->mapView->getContainer()->getContentSize().height, 200);
        EXPECT_FLOAT_EQ(map->mapView->getContentOffset().y, 0);
        // levelY is empty here, so neither index may be looked up, and the offset must not move.
        map->mapScrollTo(0, false);
        map->mapScrollTo(-1, true);
        EXPECT_FLOAT_EQ(map->mapView->getContentOffset().y, 0);
    }
}

TEST_F(MenuSceneTest, TapsOpenUnlockedLevelsOnly) {
    passLevels(1);
    MenuScene* map = runMap();
    tapNode(slot(map, 2));   // locked
    EXPECT_EQ(childrenOf<LevelSelectedLayer>(map), 0);
    // The drag starts on an unlocked level, so only its length of 200 can keep the popup from
    // opening: it scrolls the map.
    const Vec2 from = slot(map, 1)->convertToWorldSpace(Vec2(60, 60));
    drag(from, from + Vec2(0, 200));
    frames(1);
    EXPECT_EQ(childrenOf<LevelSelectedLayer>(map), 0);
    tapNode(slot(map, 1));
    ASSERT_EQ(childrenOf<LevelSelectedLayer>(map), 1);
    for (Node* child : map->getChildren()) {
        if (auto* popup = dynamic_cast<LevelSelectedLayer*>(child)) {
            EXPECT_EQ(popup->levelIndex, 1);
        }
    }

    // These calls skip the touch handling, so selectLevel has to refuse the index on its own. The
    // one popup counted is still the one from the tap.
    map->selectLevel(2);     // locked
    map->selectLevel(800);   // past the last level
    EXPECT_EQ(childrenOf<LevelSelectedLayer>(map), 1);
}

TEST_F(MenuSceneTest, ChangedResultsRebuildTheMapThroughTheLoadingScene) {
    passLevels(2);
    ASSERT_NE(runMap(), nullptr);
    // The event replaces the running map, so the result of runMap is not kept and the scene is
    // asked for again below.
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("PassedChange");
    frames(1);
    EXPECT_NE(dynamic_cast<LoadingScene*>(scene()), nullptr);
    // Loading takes several frames; the loop stops as soon as the map is back and gives up after
    // 60.
    for (int i = 0; i < 60 && !dynamic_cast<MenuScene*>(scene()); ++i) frames(1);
    auto* rebuilt = dynamic_cast<MenuScene*>(scene());
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->focusLevel, 2);
}

TEST_F(MenuSceneTest, TheExtensionToggleSlidesThePanelOpenAndShut) {
    MenuScene* map = runMap();
    auto* toggle = static_cast<ControlButton*>(findNodeByPath(map, "Extension"));
    ASSERT_NE(toggle, nullptr);
    // The handler only starts the slide; the scheduled runs finish it within the half second.
    map->extensionBtnTouchUpInside(toggle, Control::EventType::TOUCH_UP_INSIDE);
    advance(0.5);
    EXPECT_FLOAT_EQ(map->extensionPanel->getContentSize().width, 434);
    EXPECT_FLOAT_EQ(toggle->getRotation(), -45);
    for (Node* button : map->extensionButtons) EXPECT_TRUE(button->isVisible());
    map->extensionBtnTouchUpInside(toggle, Control::EventType::TOUCH_UP_INSIDE);
    advance(0.5);
    EXPECT_FALSE(map->extensionPanel->isVisible());
    // Tag 0 marks the panel as closed, so the next tap opens it.
    EXPECT_EQ(toggle->getTag(), 0);
    for (Node* button : map->extensionButtons) EXPECT_FALSE(button->isVisible());
}

TEST_F(MenuSceneTest, TheLivesCountdownBringsALifeBack) {
    int64_t now = 1'000'000;
    // The clock reads this local variable by reference, so raising now moves the device time.
    // TearDown removes the source again.
    DeviceClock::setSource([&now] { return now; });
    // With 1000 seconds until all lives are full, three are there. The fourth comes back when 900
    // seconds remain, that is after 100.
    ASSERT_TRUE(Life::setRenewFullLivesTime(long(now + 1000), false));
    ASSERT_EQ(Life::getLives(), 3);
    MenuScene* map = runMap();
    Node* lives = findNodeByPath(map, "Lives");
    ASSERT_NE(lives, nullptr);
    Label* count = nullptr;
    for (Node* child : lives->getChildren())
        if (auto* label = dynamic_cast<Label*>(child); label && !count) count = label;
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "3");
    int lifeEvents = 0;
    auto* listener = Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "LifeChange", [&lifeEvents](EventCustom*) { ++lifeEvents; });
    for (int second = 0; second < 99; ++second) {
        // Two clocks move together: now is the device time that lives are worked out from, and
        // advance drives the scheduler that runs the countdown.
        ++now;
        advance(1.0);
    }
    // After 99 seconds the countdown is at 901, one short of the mark, so no event has been sent.
    EXPECT_EQ(lifeEvents, 0);
    ++now;
    advance(1.0);
    EXPECT_EQ(lifeEvents, 1);
    EXPECT_EQ(count->getString(), "4");
    // The listener writes to a local counter, so it must be gone before the test returns.
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(MenuSceneTest, FeatureButtonsStandInTwoColumnsAndTheLastTwoGoWhenFinished) {
    // The stores' flags that the presents and the beginner tasks are all done.
    const char* presentsDone = "E2D47A5E-AFD2-473B-A324-E905393F709A";
    const char* beginnerDone = "A9C29516-8DB8-4054-97F1-CEA54958FB61";
    struct Case {
        bool presents, beginner;
        int buttons;
        const char* eighth;   // the button at n = 8, left column
    };
    // Finished presents take away Events, and Newbie moves up into its place at n = 8. With the
    // beginner tasks finished as well, eight buttons remain.
    for (const Case& c : {Case{false, false, 10, "Events"}, Case{true, false, 9, "Newbie"}, Case{true, true, 8, ""}}) {
        SCOPED_TRACE(c.buttons);
        InfoUtils::getInstance()->setStringForKey("Player", presentsDone, c.presents ? "1" : "0");
        InfoUtils::getInstance()->setStringForKey("Player", beginnerDone, c.beginner ? "1" : "0");
        MenuScene* map = runMap();
        // The names stand in layout order. Missing buttons are skipped below, so n is the place a
        // button takes among those present.
        const char* names[] = {"Role", "Achievement", "Fishery", "Training", "SignIn", "Lottery", "Task", "Invite", "Events", "Newbie"};
        std::vector<Node*> buttons;
        for (const char* name : names)
            if (Node* button = map->getChildByName(name)) buttons.push_back(button);
        ASSERT_EQ(int(buttons.size()), c.buttons);
        const Node* lives = map->getChildByName("Lives");
        const float firstTop = lives->getBoundingBox().getMinY() - 62;
        EXPECT_FLOAT_EQ(buttons[0]->getBoundingBox().getMaxY(), firstTop);
        for (size_t n = 0; n < buttons.size(); ++n) {
            const Rect box = buttons[n]->getBoundingBox();
            // Even n stand 12 from the left edge and odd n 12 from the right. n / 2 is the row, so
            // buttons 8 and 9 share row 4, the fifth.
            const float edge = n % 2 == 0 ? box.getMinX() : map->getContentSize().width - box.getMaxX();
            EXPECT_FLOAT_EQ(edge, 12);
            EXPECT_FLOAT_EQ(buttons[n]->getPositionY(), buttons[0]->getPositionY() - (box.size.height + 50) * float(n / 2));
        }
        // With eight buttons there is no index 8 to look at.
        if (*c.eighth) {
            EXPECT_EQ(buttons[8]->getName(), c.eighth);
        }
    }
}

TEST_F(MenuSceneTest, ATipThatTurnsOffKeepsItsPosition) {
    // The tips need a server time; the remind date of 0 then lies ten days back, which turns the
    // invite tip on.
    Server::setServerTime(10 * 86400);
    ASSERT_TRUE(Server::setInviteRemindDate(0));
    MenuScene* map = runMap();
    advance(0.1);
    Node* invite = map->getChildByName("Invite");
    ASSERT_NE(invite->getChildByName(MenuScene::kTipsMark), nullptr);
    ASSERT_EQ(map->tipPositions.count(InviteCourse), 1u);
    // A remind date equal to the server time turns the tip off at the next refresh. The mark goes,
    // but its stored position stays for when the tip returns.
    ASSERT_TRUE(Server::setInviteRemindDate(10 * 86400));
    advance(1.0);
    EXPECT_EQ(invite->getChildByName(MenuScene::kTipsMark), nullptr);
    EXPECT_EQ(map->tipPositions.count(InviteCourse), 1u);
    // The server time outlives the test, so it is put back to 0, where no tip shows.
    Server::setServerTime(0);
}

TEST_F(MenuSceneTest, TheTopBarAndSettingsOpenTheirPopups) {
    MenuScene* map = runMap();
    // Lives is opened by a real tap. None of the popups is closed, so they pile up over the map,
    // and the others are opened through their handlers, which must manage without a sender.
    tapNode(map->getChildByName("Lives"));
    EXPECT_EQ(childrenOf<PurchaseLifeLayer>(map), 1);
    map->coinBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(childrenOf<PurchaseCoinLayer>(map), 1);
    map->diamondBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(childrenOf<PurchaseDiamondLayer>(map), 1);
    map->settingBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(childrenOf<SettingLayer>(map), 1);
}

TEST_F(MenuSceneTest, TheDailyFeatureButtonsOpenTheirScreensOverTheMap) {
    MenuScene* map = runMap();
    // The screens stay open on top of each other, and each count of 1 looks at one type only.
    map->lotteryBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(childrenOf<LotteryLayer>(map), 1);
    map->signInBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(childrenOf<SignInLayer>(map), 1);
    map->taskBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(childrenOf<TaskLayer>(map), 1);
    map->achievementBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(childrenOf<AchievementLayer>(map), 1);
}

}  // namespace
