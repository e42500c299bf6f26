// The pre-level popup: its slots by level, choosing and buying items, the goal box, the start with
// its life and tutorial, and the ranking strip against the in-process development server.
#include <gtest/gtest.h>

#include <memory>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/ControlButton.h"
#include "level/file/LevelSource.h"
#include "level/scene/GameScene.h"
#include "map/LevelSelectedLayer.h"
#include "map/MenuScene.h"
#include "model/Course.h"
#include "model/Life.h"
#include "model/Props.h"
#include "model/PurchaseLifeLayer.h"
#include "model/PurchasePropsLayer.h"
#include "screens/RankListLayer.h"
#include "server/Server.h"
#include "tests/map_prelevel/PrelevelFixture.h"
#include "tests/support/LevelDocument.h"
#include "tests/support/LocalDevServer.h"

using namespace engine;

namespace {

// With the props tutorial already over, a freshly opened popup gives away no items and lays no
// spotlight over its slots. Item counts then start at zero, and a press lands on the button it
// aims at.
class LevelSelectedLayerTest : public PrelevelTest {
protected:
    void SetUp() override {
        PrelevelTest::SetUp();
        skipPropsTutorial();
    }
    // The x of every goal icon, left to right.
    static std::vector<float> iconXs(LevelSelectedLayer* popup) {
        std::vector<float> xs;
        // Icons are named Target plus the type number, and their count labels carry the same name
        // with Count after it. rfind from position 0 is a prefix test, and the second test drops
        // the labels. The result keeps the order of the children and is not sorted, so it runs
        // left to right only while the popup adds its icons in that order.
        for (Node* child : findNodeByPath(popup, "//GoalBox")->getChildren())
            if (child->getName().rfind("Target", 0) == 0 && child->getName().find("Count") == std::string::npos)
                xs.push_back(child->getPositionX());
        return xs;
    }
};

// The left slot follows the limit (Step for moves, Time for seconds), the middle one is Double in
// both cases, and the right one holds the level's own prop or stays empty and disabled.
TEST_F(LevelSelectedLayerTest, TheSlotsFollowTheLevel) {
    struct Case {
        const char* name;
        Properties properties;
        PropsType left, right;
        const char* limit;
    };
    const Case cases[] = {
        {"moves, no prop", {}, Step, LevelSelectedLayer::kEmptySlot, "20 moves"},
        {"time, a prop", {{"Type", "Time"}, {"Limit", "60"}, {"Props", "Sonar"}}, Time, Sonar, "60 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useLevel(c.properties);
        LevelSelectedLayer* popup = open(5);
        ASSERT_TRUE(popup);
        EXPECT_EQ(slot(popup, 0)->getTag(), c.left);
        EXPECT_EQ(slot(popup, 1)->getTag(), Double);
        EXPECT_EQ(slot(popup, 2)->getTag(), c.right);
        EXPECT_EQ(slot(popup, 2)->isEnabled(), c.right != LevelSelectedLayer::kEmptySlot);
        EXPECT_EQ(textAt(popup, "//LimitBadge/Limit"), c.limit);
        // No item of the left slot's kind is held here, so its caption offers a purchase instead
        // of a use.
        EXPECT_EQ(caption(slot(popup, 0)), "Purchase");
        if (c.right == LevelSelectedLayer::kEmptySlot) {
            EXPECT_EQ(caption(slot(popup, 2)), "\u00b7\u00b7\u00b7");
            // A disabled slot never turns its flag on, even through its handler.
            popup->propsBtnTouchUpInside(slot(popup, 2), Control::EventType::TOUCH_UP_INSIDE);
            EXPECT_FALSE(popup->levelPropSelected);
        }
        // The popup goes before the next case changes the level text, so the scene holds one popup
        // at a time.
        popup->removeFromParent();
    }
}

TEST_F(LevelSelectedLayerTest, SlotTapsTickUntickAndBuy) {
    useLevel();
    LevelSelectedLayer* popup = open(5);
    ASSERT_TRUE(popup);
    ControlButton* left = slot(popup, 0);
    // This calls the handler directly, without touch dispatch, so the test covers the slot's own
    // decision between ticking, unticking and opening the shop.
    auto tapLeft = [&] { popup->propsBtnTouchUpInside(left, Control::EventType::TOUCH_UP_INSIDE); };

    // Held: a tap ticks, a second unticks, even once the count has gone to 0.
    Props::setNum(Step, 1);
    // The item arrived after the popup had opened, so the caption has to follow the store without
    // a rebuild.
    EXPECT_EQ(caption(left), "Use");
    tapLeft();
    EXPECT_TRUE(ticked(left));
    EXPECT_EQ(caption(left), "Selected");
    EXPECT_TRUE(popup->extraPropSelected);
    Props::setNum(Step, 0);
    // The slot is still ticked while the store holds none. Unticking therefore has to be decided
    // before the count is looked at, or this tap would open the shop.
    tapLeft();
    EXPECT_FALSE(ticked(left));
    // The caption goes back to Use although the count is 0. It is the next tap that finds nothing
    // held and opens the shop.
    EXPECT_EQ(caption(left), "Use");
    EXPECT_FALSE(popup->extraPropSelected);

    // Not held: the item shop opens over the parent and the popup hides until it closes.
    tapLeft();
    PurchasePropsLayer* shop = top<PurchasePropsLayer>();
    ASSERT_TRUE(shop);
    EXPECT_FALSE(popup->isVisible());
    shop->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    frames(1);
    EXPECT_TRUE(popup->isVisible());
    // Nothing was bought, so closing the shop leaves both the flag and the tick off.
    EXPECT_FALSE(popup->extraPropSelected);
    EXPECT_FALSE(ticked(left));

    // Bought while the shop is open: closing it selects the slot.
    tapLeft();
    shop = top<PurchasePropsLayer>();
    ASSERT_TRUE(shop);
    Props::setNum(Step, 3);
    // The badge follows the store even while the popup is hidden behind the shop.
    EXPECT_EQ(textAt(left, "Picture/CountBadge/Count"), "3");
    // The same close as before, but the count is now 3 instead of 0, and that alone makes the slot
    // come back selected.
    shop->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    frames(1);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(ticked(left));
    EXPECT_TRUE(popup->extraPropSelected);
}

TEST_F(LevelSelectedLayerTest, TheGoalBoxShowsTargetsScoreOrBoss) {
    // Two targets keep the widest gap of 40 points, centred on the box.
    useLevel({{"Target", "FishRed:50,FishBlue:7"}});
    LevelSelectedLayer* popup = open(5);
    ASSERT_TRUE(popup);
    std::vector<float> xs = iconXs(popup);
    ASSERT_EQ(xs.size(), 2u);
    // The first child of the box serves as the sample for the icon width, so an icon has to stay
    // the first thing added to it.
    const float w = findNodeByPath(popup, "//GoalBox")->getChildren().front()->getContentSize().width;
    // Positions are centre to centre, so the step between two icons is the gap plus one icon
    // width. The box is 686 points wide, which puts its middle at 343.
    EXPECT_FLOAT_EQ(xs[1] - xs[0], 40 + w);
    EXPECT_FLOAT_EQ((xs[0] + xs[1]) / 2, 343);
    EXPECT_EQ(textAt(popup, "//GoalBox/Target" + std::to_string(int(FishBlue)) + "Count"), "7");
    popup->removeFromParent();

    // Many targets shrink the gap below 40.
    useLevel({{"Target", "FishRed:1,FishGreen:1,FishBlue:1,FishYellow:1,FishPurple:1,FishWhite:1,Hedgehog:1,"
                         "Shark:1,IceBlock:1"}});
    popup = open(5);
    xs = iconXs(popup);
    ASSERT_EQ(xs.size(), 9u);
    // Nine icons are wider than the box: they overlap, still centred.
    EXPECT_FLOAT_EQ(xs[1] - xs[0] - w, (686 - 9 * w) / 9);
    EXPECT_FLOAT_EQ((xs.front() + xs.back()) / 2, 343);
    popup->removeFromParent();

    // A score level writes its first star score in digit pictures.
    useLevel({{"Target", ""}});
    popup = open(5);
    // The fixture's Score is 100,200,300, and the box shows the first of the three.
    EXPECT_EQ(textAt(popup, "//GoalBox/Score"), "100");
    EXPECT_TRUE(iconXs(popup).empty());
    popup->removeFromParent();

    // A boss level: the boss icons over "DefeatBoss", no counts, and the boss icon on the badge.
    useLevel({{"Boss", "Boss_3,3,3000"}, {"Target", "FishRed,FishBlue"}});
    popup = open(5);
    // The targets of this level carry no numbers, so the icons stand alone and the count labels
    // are never created, which the null lookup below checks.
    EXPECT_EQ(iconXs(popup).size(), 2u);
    EXPECT_EQ(textAt(popup, "//GoalBox/DefeatBoss"), "Defeat the boss");
    EXPECT_EQ(findNodeByPath(popup, "//GoalBox/Target" + std::to_string(int(FishRed)) + "Count"), nullptr);
}

TEST_F(LevelSelectedLayerTest, TheFirstThreeLevelsStartFreeAndTheLoaderEndsTheirFinger) {
    useLevel();
    // The order matters: the entry at position i is the course that level index i must finish.
    const CourseType courses[] = {FirstLevelCourse, SecondLevelCourse, ThirdLevelCourse};
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        // After each round a level scene is running. A new empty scene gives the next popup a host
        // that is not the level just started.
        Director::getInstance()->replaceScene(Scene::create());
        frames(1);
        LevelSelectedLayer* popup = open(index);
        ASSERT_TRUE(popup);
        EXPECT_NE(findNodeByPath(popup, "//CourseTap"), nullptr);
        const int lives = Life::getLives();
        press(popup, "//Start");
        GameScene* level = waitForLevel();
        ASSERT_TRUE(level);
        EXPECT_EQ(level->levelIndex, index);
        // The count was read before the press, so equality shows that these levels take no life,
        // unlike index 5 in the next test.
        EXPECT_EQ(Life::getLives(), lives);
        EXPECT_FALSE(Course::isNeedCourse(courses[index]));
    }
    // The popup now sits on the last level scene. Its first course is over, so the tapping finger
    // must not come back.
    LevelSelectedLayer* again = open(0);
    ASSERT_TRUE(again);
    EXPECT_EQ(findNodeByPath(again, "//CourseTap"), nullptr);
}

TEST_F(LevelSelectedLayerTest, TheFlagsReadAtTheTapReachTheLevel) {
    useLevel({{"Props", "Hammer"}});
    // Both items are in the store before the popup opens, so each press ticks its slot instead of
    // opening the shop.
    Props::setNum(Step, 1);
    Props::setNum(Hammer, 1);
    LevelSelectedLayer* popup = open(5);
    ASSERT_TRUE(popup);
    press(popup, "//Slot0");
    press(popup, "//Slot2");
    press(popup, "//Slot2");   // unticked again
    // The third press leaves the slot ticked: on, off, on. Slot 1 is never pressed, which is why
    // doubleProp must arrive false while the other two arrive true.
    press(popup, "//Slot2");
    const int lives = Life::getLives();
    press(popup, "//Start");
    // The life is gone right after the press, before the level scene has been waited for.
    EXPECT_EQ(Life::getLives(), lives - 1);
    GameScene* level = waitForLevel();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->levelIndex, 5);
    EXPECT_TRUE(level->extraProp);
    EXPECT_FALSE(level->doubleProp);
    EXPECT_TRUE(level->levelProp);
}

TEST_F(LevelSelectedLayerTest, WithoutLivesTheLivesShopComesFirstAndItsLifeStartsTheLevel) {
    useLevel();
    // Index 3 is the first level that costs a life, since indexes 0 to 2 start free.
    LevelSelectedLayer* popup = open(3);
    ASSERT_TRUE(popup);
    while (Life::getLives() > 0) ASSERT_TRUE(Life::useOneLife());

    // Closed without a life: the popup shows again and waits.
    press(popup, "//Start");
    PurchaseLifeLayer* shop = top<PurchaseLifeLayer>();
    ASSERT_TRUE(shop);
    EXPECT_FALSE(popup->isVisible());
    shop->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    frames(1);
    EXPECT_TRUE(popup->isVisible());
    // A small budget of 30 is enough to show that closing the shop empty-handed starts nothing.
    EXPECT_EQ(waitForScene<GameScene>(30), nullptr);

    // Closed with a life: the level starts at once, spending it.
    press(popup, "//Start");
    shop = top<PurchaseLifeLayer>();
    ASSERT_TRUE(shop);
    // The life is added while the shop is still open, so its closing finds one. There is no second
    // press on the start: the close itself carries on with the start that was waiting.
    Life::addLife(1);
    shop->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    GameScene* level = waitForLevel();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->levelIndex, 3);
    // The single life that was added has been spent on this start.
    EXPECT_EQ(Life::getLives(), 0);
}

TEST_F(LevelSelectedLayerTest, ShopsClosingAfterThePopupWentAwayDoNothing) {
    useLevel();
    LevelSelectedLayer* popup = open(5);
    ASSERT_TRUE(popup);
    // No Double is held, so the press opens the shop, which hangs on the scene and not on the
    // popup. It therefore outlives the popup removed below.
    press(popup, "//Slot1");
    PurchasePropsLayer* shop = top<PurchasePropsLayer>();
    ASSERT_TRUE(shop);
    popup->removeFromParent();
    frames(1);
    // With an item in the store, the close takes the path that would select the slot. This is the
    // case where a callback still reaching for the removed popup would do harm.
    Props::setNum(Double, 1);
    shop->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    frames(1);
    EXPECT_EQ(top<LevelSelectedLayer>(), nullptr);
}

TEST_F(LevelSelectedLayerTest, AnUnreadableLevelShowsItsTitleAndCannotStart) {
    for (const char* text : {"", "not a level"}) {
        SCOPED_TRACE(text);
        // The lambda answers for every level number. It may keep the bare pointer because string
        // literals live for the whole program.
        LevelSource::setLevelTexts([text](int) { return std::string(text); });
        LevelSelectedLayer* popup = open(5);
        ASSERT_TRUE(popup);
        // The title comes from the index plus one, so it needs nothing from the level file.
        EXPECT_EQ(textAt(popup, "//Title"), "Level 6");
        EXPECT_EQ(findNodeByPath(popup, "//LimitBadge"), nullptr);
        EXPECT_TRUE(findNodeByPath(popup, "//GoalBox")->getChildren().empty());
        // Without a readable limit the left slot falls back to Step, and the right one stays
        // empty.
        EXPECT_EQ(slot(popup, 0)->getTag(), Step);
        EXPECT_EQ(slot(popup, 2)->getTag(), LevelSelectedLayer::kEmptySlot);
        auto* start = dynamic_cast<ControlButton*>(findNodeByPath(popup, "//Start"));
        ASSERT_TRUE(start);
        EXPECT_FALSE(start->isEnabled());
        const int lives = Life::getLives();
        // The button is disabled, so a touch would prove little. Calling the handler directly
        // shows that it refuses by itself, before any life is taken.
        popup->starBtnTouchUpInside(start, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(Life::getLives(), lives);
        EXPECT_EQ(waitForScene<GameScene>(30), nullptr);
        // The slots still work.
        press(popup, "//Slot1");
        EXPECT_TRUE(top<PurchasePropsLayer>());
        top<PurchasePropsLayer>()->removeFromParent();
        popup->removeFromParent();
    }
}

TEST_F(LevelSelectedLayerTest, ALevelThatPlayRefusesLeadsToTheMapWithAMessage) {
    // A readable file without a single cell: the popup offers the start, level play refuses it.
    LevelDocument doc;
    doc.properties = {{"Limit", "20"}, {"Target", "FishRed:5"}};
    // The text is passed on directly because the fixture's level() fills every cell.
    useLevelText(doc.text());
    LevelSelectedLayer* popup = open(5);
    ASSERT_TRUE(popup);
    press(popup, "//Start");
    MenuScene* map = waitForScene<MenuScene>();
    ASSERT_TRUE(map);
    // The message box is looked up on the map, so it has to be shown by the scene that replaces
    // the failed level and not by the popup, which is gone by then.
    Node* box = findNodeByPath(map, "MyGlobalMsgBox");
    ASSERT_TRUE(box);
    EXPECT_TRUE(holdsText(box, LocalLanguage::getInstance()->localizedString("LoadFailed")));
}

// Each test talks to a development server started inside the process, signed in as player 100002.
// The server clock stays at 0 until a test sets it, and without a clock the popup sends no ranking
// request.
class PrelevelRankingTest : public LevelSelectedLayerTest {
protected:
    void SetUp() override {
        LevelSelectedLayerTest::SetUp();
        useLevel();
        local = std::make_unique<testing_support::LocalDevServer>();
        ASSERT_TRUE(local->started());
        Server::setIDCode("100002");
    }
    void TearDown() override {
        // The server goes first, before the identity is reset and the base fixture drops the
        // ranking store.
        local.reset();
        Server::setIDCode("");
        LevelSelectedLayerTest::TearDown();
    }
    // The strip's message once the ranking of level index 4 has answered.
    LevelSelectedLayer* openWithReply() {
        LevelSelectedLayer* popup = open(4);
        // A reply is only awaited here. The extra frame afterwards lets the strip show it.
        EXPECT_TRUE(testing_support::LocalDevServer::waitForReplies());
        frames(1);
        return popup;
    }
    static Label* message(LevelSelectedLayer* popup) {
        return dynamic_cast<Label*>(findNodeByPath(popup, "//RankStrip/RankMessage"));
    }

    std::unique_ptr<testing_support::LocalDevServer> local;
};

// Three causes give three messages: no server clock, a reply with an error status, and a good
// reply without any rows.
TEST_F(PrelevelRankingTest, TheStripSaysWhyItIsEmpty) {
    LevelSelectedLayer* popup = openWithReply();   // no server clock: no request
    EXPECT_EQ(message(popup)->getString(), "Can't reach the server. Please check your network and try again.");
    // The count of 0 proves that the first message comes from the missing clock and not from a
    // request that failed.
    EXPECT_EQ(local->server().requestCount("loadRank"), 0u);
    popup->removeFromParent();

    Server::setServerTime(1800000000);
    // The clock is set now, so the request does go out, and the fault makes the server answer it
    // with an error.
    local->server().setFault("loadRank", devserver::ReplyFault{.status = "error"});
    popup = openWithReply();
    EXPECT_TRUE(message(popup)->isVisible());
    EXPECT_EQ(message(popup)->getString(), LocalLanguage::getInstance()->localizedString("LoadRankFailed"));
    popup->removeFromParent();

    local->server().clearFaults();
    // No result was stored for this level, so a successful answer is an empty list.
    popup = openWithReply();
    EXPECT_TRUE(message(popup)->isVisible());
    EXPECT_EQ(message(popup)->getString(), LocalLanguage::getInstance()->localizedString("LevelNoRank"));
}

TEST_F(PrelevelRankingTest, RowsFillTheStripAndRankMoreOpensThePage) {
    Server::setServerTime(1800000000);
    // Names are stored base64 encoded. This one holds format directives: used as a format string,
    // %s and %n would make the formatter reach for arguments that were never passed.
    local->putResult("100001", CommonUtils::base64Encrypt("%s%n Ann"), 4, "3,900,12,3,2");
    local->putResult("100002", CommonUtils::base64Encrypt("Bo"), 4, "2,500,8,9,1");
    LevelSelectedLayer* popup = openWithReply();
    EXPECT_FALSE(message(popup)->isVisible());
    auto* table = dynamic_cast<TableView*>(findNodeByPath(popup, "//RankTable"));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->numberOfCells(), 2);
    EXPECT_EQ(textAt(table->cellAtIndex(0), "Box/Name"), "%s%n Ann");   // shown as it came, never as a format
    // The second row belongs to the signed-in player, so it reads You and the stored name Bo is
    // not shown.
    EXPECT_EQ(textAt(table->cellAtIndex(1), "Box/Name"), "You");
    press(popup, "//RankMore");
    EXPECT_NE(findNodeByPath(popup, "//RankTable"), nullptr);
    bool page = false;
    // The page is added to the popup and not to the scene, so top() would not find it. The popup's
    // own table stays in place underneath.
    for (Node* child : popup->getChildren()) page = page || dynamic_cast<RankListLayer*>(child);
    EXPECT_TRUE(page);
}

}  // namespace
