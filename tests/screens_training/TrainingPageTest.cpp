// The training page: the free game once per UTC day, the paid game, the diamond popup, the page
// without a server clock, its rebuilds, the countdown and the light counter.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/LoadingScene.h"
#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "level/file/LevelSource.h"
#include "level/scene/GameScene.h"
#include "map/MenuScene.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/Training.h"
#include "screens/ExchangeLightLayer.h"
#include "screens/TrainingHelpLayer.h"
#include "screens/TrainingLayer.h"
#include "tests/screens_training/TrainingFixture.h"

using namespace engine;

namespace {

// Sets the stored free-game dates, the server clock and the diamonds, opens the page, presses a
// mode and checks which scene follows and what was spent. The dates decide between a free and a
// paid start, and the clock has to be set before the page opens, or it shows no prices. A change
// of a stored date or a newly known clock replaces the page with another object, so tests that
// expect this ask page() again. Loops begin each round with an empty scene, since a started game
// has replaced the one before.
class TrainingPageTest : public TrainingScreensTest {
protected:
    // Reports a failed creation with EXPECT, as ASSERT cannot be used in a function that returns a
    // value; callers may therefore get null.
    TrainingLayer* openPage() {
        TrainingLayer* page = createAutoreleased<TrainingLayer>();
        EXPECT_NE(page, nullptr);
        if (page) scene()->addChild(page);
        frames(1);
        return page;
    }
    // The training page as it stands (a rebuild replaces it).
    TrainingLayer* page() const { return child<TrainingLayer>(); }
    // Waits for the game scene to arrive, so a test can go on to read game() once this is true.
    bool started() { return waitForScene<GameScene>() != nullptr; }
    static std::string text(const char* key) { return LocalLanguage::getInstance()->localizedString(key); }
};

TEST_F(TrainingPageTest, TheFreeGameReturnsAWholeDayAfterItsDayBegan) {
    struct Case {
        int64_t sinceFreeDay;
        bool free;
    };
    // The boundary is a full 86400 seconds after the stored day began: at 86399 the game still
    // costs diamonds, at 86400 it is free. The third case shows that a longer absence is no
    // different.
    for (const Case& c : {Case{kDay - 1, false}, Case{kDay, true}, Case{3 * kDay + 5, true}}) {
        SCOPED_TRACE(c.sinceFreeDay);
        Director::getInstance()->replaceScene(Scene::create());
        frames(1);
        // The price is 30, so a paid start leaves 20 and a free one leaves 50.
        setCount(Diamond, 50);
        ASSERT_TRUE(Training::setDate(MoveMode, kDayStart, true));
        ASSERT_TRUE(Training::setDate(TimeMode, kDayStart - kDay, true));
        const int64_t now = kDayStart + c.sinceFreeDay;
        Server::setServerTime(now);
        TrainingLayer* training = openPage();
        ASSERT_NE(training, nullptr);
        EXPECT_EQ(labelText(training, "//MoveMode/Free"), c.free ? text("FreeChallenge") : "<none>");
        EXPECT_EQ(findNodeByPath(training, "//MoveMode/Price") != nullptr, !c.free);
        press(training, "//MoveMode");
        ASSERT_TRUE(started());
        EXPECT_EQ(Props::numOfProps(Diamond), c.free ? 50 : 20);
        // A free start stores the beginning of the current day, not the moment of play: three days
        // and five seconds on, it stores the start of that third day. A paid start leaves the date
        // untouched.
        EXPECT_EQ(Training::getDate(MoveMode), c.free ? CommonUtils::formatDay(static_cast<long>(now)) : kDayStart);
        // The other mode's free game is left alone.
        EXPECT_EQ(Training::getDate(TimeMode), kDayStart - kDay);
        EXPECT_EQ(game()->limitType, LimitMove);
    }
}

TEST_F(TrainingPageTest, AModeNeverPlayedIsFreeAtOnce) {
    Server::setServerTime(kDayStart + 7);
    TrainingLayer* training = openPage();
    EXPECT_EQ(labelText(training, "//TimeMode/Free"), text("FreeChallenge"));
    press(training, "//TimeMode");
    ASSERT_TRUE(started());
    EXPECT_EQ(game()->limitType, LimitTime);
    EXPECT_EQ(Training::getDate(TimeMode), kDayStart);
    // A date of 0 means never played, and starting one mode must not use up the other's free game.
    EXPECT_EQ(Training::getDate(MoveMode), 0);
    // No count was set here, so 50 is what the test began with and nothing was paid.
    EXPECT_EQ(Props::numOfProps(Diamond), 50);
}

TEST_F(TrainingPageTest, ATrainingGameThatCannotBeBuiltLeadsToTheMapSayingSo) {
    // The text does not parse as a level, so the failure comes after the press, while the game is
    // being loaded.
    LevelSource::setTrainingTexts([](TrainingType) { return std::string("not a level"); });
    Server::setServerTime(kDayStart + 7);
    press(openPage(), "//MoveMode");
    MenuScene* map = waitForScene<MenuScene>();
    ASSERT_NE(map, nullptr);
    // Gives the new map time to put up its message.
    frames(2);
    EXPECT_EQ(messageText(), LocalLanguage::getInstance()->localizedString(MenuScene::kLoadFailedMessage));
}

TEST_F(TrainingPageTest, ExactlyThePriceStartsAPaidGameAndLeavesNothing) {
    ASSERT_TRUE(Training::setDate(TimeMode, kDayStart, true));
    Server::setServerTime(kDayStart + 10);
    // The price itself must be enough, so the comparison has to let equality through.
    setCount(Diamond, 30);
    press(openPage(), "//TimeMode");
    ASSERT_TRUE(started());
    EXPECT_EQ(Props::numOfProps(Diamond), 0);
}

// The desktop runner delivers queued taps before the frame, and the game only replaces the scene on
// the next one: a second tap must start nothing more.
TEST_F(TrainingPageTest, TwoTapsInOneFrameStartOneGameAtOnePrice) {
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free ? "free game" : "paid game");
        Director::getInstance()->replaceScene(Scene::create());
        frames(1);
        // Enough for three paid games, so a second start would not fail for lack of diamonds but
        // would show as 30 left instead of 60.
        setCount(Diamond, 90);
        // A date one day back makes the game free, today's date makes it cost the price.
        ASSERT_TRUE(Training::setDate(MoveMode, free ? kDayStart - kDay : kDayStart, true));
        Server::setServerTime(kDayStart + 10);
        TrainingLayer* training = openPage();
        press(training, "//MoveMode");
        press(training, "//MoveMode");
        // The other mode has never been played and would be free, so a start here would cost
        // nothing; its stored date is what would give it away.
        press(training, "//TimeMode");
        ASSERT_TRUE(started());
        EXPECT_EQ(Props::numOfProps(Diamond), free ? 90 : 60);
        EXPECT_EQ(Training::getDate(TimeMode), 0) << "the other mode's free game is left alone";
    }
}

TEST_F(TrainingPageTest, TooFewDiamondsOpenTheDiamondPopupWhoseCloseStartsOnlyWhenTheyCover) {
    ASSERT_TRUE(Training::setDate(MoveMode, kDayStart, true));
    Server::setServerTime(kDayStart + 10);
    // One diamond short of the price.
    setCount(Diamond, 29);
    TrainingLayer* training = openPage();
    press(training, "//MoveMode");
    EXPECT_EQ(messageText(), text("DiamondLess"));
    PurchaseDiamondLayer* shop = child<PurchaseDiamondLayer>();
    ASSERT_NE(shop, nullptr);
    // Closing looks at the count again; it is still 29, so the same page stays and nothing is
    // spent.
    shop->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    frames(10);
    EXPECT_EQ(child<PurchaseDiamondLayer>(), nullptr);
    EXPECT_EQ(page(), training);
    EXPECT_EQ(Props::numOfProps(Diamond), 29);

    advance(1.6);   // the message has gone
    press(training, "//MoveMode");
    shop = child<PurchaseDiamondLayer>();
    ASSERT_NE(shop, nullptr);
    // The diamonds arrive while the popup is open, as after a purchase.
    setCount(Diamond, 31);
    shop->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The close itself starts the game the player had chosen, with no second press, and takes the
    // price: 31 - 30 = 1.
    ASSERT_TRUE(started());
    EXPECT_EQ(Props::numOfProps(Diamond), 1);
}

TEST_F(TrainingPageTest, TheDiamondPopupOfARebuiltPageStartsNothing) {
    ASSERT_TRUE(Training::setDate(MoveMode, kDayStart, true));
    Server::setServerTime(kDayStart + 10);
    setCount(Diamond, 0);
    TrainingLayer* training = openPage();
    press(training, "//MoveMode");
    PurchaseDiamondLayer* shop = child<PurchaseDiamondLayer>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Training::setDate(TimeMode, kDayStart, true));   // "TrainingChange": the page is rebuilt
    frames(2);
    ASSERT_NE(page(), nullptr);
    // The old pointer is only compared, never followed, since its page has been replaced.
    ASSERT_NE(page(), training);
    EXPECT_GT(shop->getLocalZOrder(), page()->getLocalZOrder()) << "the popup stays above the rebuilt page";
    // More than the price, so a lack of diamonds cannot be what keeps the game from starting.
    setCount(Diamond, 100);
    shop->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Time enough for a wrongly started game to appear.
    frames(30);
    EXPECT_EQ(game(), nullptr);
    EXPECT_EQ(Props::numOfProps(Diamond), 100);
}

TEST_F(TrainingPageTest, WithoutAServerClockNothingIsPricedUntilTheClockRebuildsThePage) {
    // No server time has been set, so the page cannot tell whether a free day has passed and shows
    // neither price nor countdown.
    TrainingLayer* training = openPage();
    bool closed = false;
    training->closeCallback = [&closed] { closed = true; };
    for (const char* mode : {"TimeMode", "MoveMode"})
        for (const char* mark : {"/Free", "/Price", "/Countdown"})
            EXPECT_EQ(findNodeByPath(training, std::string("//") + mode + mark), nullptr) << mode << mark;
    press(training, "//MoveMode");
    EXPECT_EQ(messageText(), text("NeedServer"));
    frames(30);
    EXPECT_EQ(game(), nullptr);

    Server::setServerTime(kDayStart + 5);
    // Nobody tells the page about the clock here; it notices within about a second and is
    // replaced.
    advance(1.1);
    TrainingLayer* rebuilt = page();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, training);
    EXPECT_EQ(labelText(rebuilt, "//MoveMode/Free"), text("FreeChallenge"));
    // The new page closes as the old one would have.
    press(rebuilt, "//Back");
    // The callback was set on the first page, so it must have been handed to the rebuilt one.
    EXPECT_TRUE(closed);
    EXPECT_EQ(page(), nullptr);
}

TEST_F(TrainingPageTest, TheCountdownRunsToTheFreeGame) {
    ASSERT_TRUE(Training::setDate(TimeMode, kDayStart, true));
    Server::setServerTime(kDayStart + kDay - 3);
    TrainingLayer* training = openPage();
    EXPECT_FLOAT_EQ(training->timeModeWait, 3);
    // MoveMode has never been played, so there is nothing to wait for.
    EXPECT_FLOAT_EQ(training->moveModeWait, 0);
    EXPECT_EQ(labelText(training, "//TimeMode/Countdown"),
              LocalLanguage::getInstance()->localizedFormat("FreeIn", {std::string("00:00:03")}));
    advance(1.05);
    EXPECT_EQ(labelText(training, "//TimeMode/Countdown"),
              LocalLanguage::getInstance()->localizedFormat("FreeIn", {std::string("00:00:02")}));
    // In all 3.05 seconds have passed, just over the wait of 3. The countdown label itself changes
    // to the free text; the page need not be reopened.
    advance(2.0);
    EXPECT_EQ(labelText(training, "//TimeMode/Countdown"), text("FreeChallenge"));
}

TEST_F(TrainingPageTest, TheLightCounterFollowsTheCountButIsNeverNarrowerThan180) {
    setCount(Light, 0);
    TrainingLayer* training = openPage();
    auto* counter = dynamic_cast<Scale9Sprite*>(findNodeByPath(training, "LightCounter"));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(labelText(counter, "Count"), "0");
    EXPECT_FLOAT_EQ(counter->getContentSize().width, 180);
    EXPECT_FLOAT_EQ(counter->getContentSize().height, 70);
    // The short number keeps the counter at its minimum width, the long one makes it grow.
    for (int count : {7, 123456789}) {
        setCount(Light, count);
        const Node* label = counter->getChildByName("Count");
        EXPECT_EQ(labelText(counter, "Count"), std::to_string(count));
        // The counter is 100 wider than its number but at least 180. A number 50 wide gives 180
        // with the label at 123; one 120 wide gives 220 with the label at 143.
        const float width = std::max(180.0f, label->getContentSize().width + 100);
        EXPECT_FLOAT_EQ(counter->getContentSize().width, width);
        EXPECT_FLOAT_EQ(label->getPositionX(), width / 2 + 33);
    }
    // Confirms that the long number really passed the minimum, so the growing case was tested.
    EXPECT_GT(counter->getContentSize().width, 180);
}

TEST_F(TrainingPageTest, TheHelpOpensOnTheFirstVisitAndFromItsButtonAndTheExchangeFromItsOwn) {
    Course::setCourseOver(TrainingHelpCourse);
    TrainingLayer* training = openPage();
    EXPECT_EQ(child<TrainingHelpLayer>(training), nullptr);
    press(training, "Exchange");
    ExchangeLightLayer* exchange = child<ExchangeLightLayer>(training);
    ASSERT_NE(exchange, nullptr);
    press(exchange, "//Close");
    press(training, "Help");
    EXPECT_NE(child<TrainingHelpLayer>(training), nullptr);
    training->removeFromParent();

    // Emptying the course store makes the help count as unseen again, which the next page takes
    // for a first visit.
    ASSERT_TRUE(InfoUtils::getInstance()->clearFile(Course::kStore));
    ASSERT_TRUE(Course::isNeedCourse(TrainingHelpCourse));
    training = openPage();
    TrainingHelpLayer* firstVisit = child<TrainingHelpLayer>(training);
    ASSERT_NE(firstVisit, nullptr);
    // Over the title bar's buttons, which it covers.
    for (const char* button : {"Help", "Exchange"})
        EXPECT_GT(firstVisit->getLocalZOrder(), training->getChildByName(button)->getLocalZOrder()) << button;
}

}  // namespace
