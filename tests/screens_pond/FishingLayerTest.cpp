// The fish pond page headless on the virtual clock: what it shows in each state of the pond, the
// put, feed and harvest actions, the food shortfall and the day watch.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/InfoUtils.h"
#include "engine/io/AtomicFile.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "model/Fishing.h"
#include "model/Props.h"
#include "model/PurchasePropsLayer.h"
#include "screens/ExchangeFishLayer.h"
#include "screens/FishingFryLayer.h"
#include "screens/FishingHarvestWarningLayer.h"
#include "screens/FishingHelpLayer.h"
#include "screens/FishingLayer.h"
#include "model/Course.h"
#include "server/Server.h"
#include "tests/screens_pond/PondScreenFixture.h"

using namespace engine;

namespace {

// Opens the pond page over a stored batch and a server time, then checks its buttons, tip, fish
// and the stored counts. The page takes its state from those two, so stockPond and setServerTime
// come before openPond. A put, a feeding or a new day replaces the page with a new object; after
// one, a test asks pond() for the current page and leaves the old pointer alone. Tests that loop
// over cases remove the page at the end of each round, since pond() accepts only one.
class FishingLayerTest : public PondScreenFixture {
protected:
    // In the order put, feed, harvest: {false, true, true} means that feeding and harvesting are
    // open and putting is not.
    static std::vector<bool> enabled(FishingLayer* page) {
        std::vector<bool> states;
        for (ControlButton* button : page->funcButtons) states.push_back(button->isEnabled());
        return states;
    }
    static std::string tip(FishingLayer* page) { return page->tipLabel->getString(); }
    // A fish is known by its scheduled swim callback, so the page's other children are left out
    // whatever their type or name.
    static std::vector<Node*> fish(FishingLayer* page) {
        std::vector<Node*> found;
        for (Node* child : page->getChildren())
            if (child->isScheduled(FishingLayer::kSwimKey)) found.push_back(child);
        return found;
    }
    // Looks the page up at each press, so the tap reaches the rebuilt page and not the one it
    // replaced.
    void pressFunc(int tag) { press(pond(), "//Func" + std::to_string(tag)); }
    // Runs frames until the food animation has ended and the page has rebuilt.
    void waitForFeeding() { advance(1.5); }
};

TEST_F(FishingLayerTest, AFedBatchShowsItsWeightAndGrowthStage) {
    stockPond(10, 4, 3);
    // Last fed on day 3 and now 100 seconds into day 6: more than a whole day has passed, so the
    // batch is hungry again.
    Server::setServerTime(kDay0 + 6 * kDay + 100);
    FishingLayer* page = openPond();
    EXPECT_EQ(textAt(page, "//Func2/Text"), "Harvest 1600");
    const std::vector<Node*> swimming = fish(page);
    ASSERT_EQ(swimming.size(), 10u);
    EXPECT_EQ(swimming.front()->getName(), "fishery-fish4");
    // Inside the swimming area, above the bar and below two thirds of the page.
    for (Node* one : swimming) {
        EXPECT_GE(one->getPositionY(), 120 + 150);
        EXPECT_LT(one->getPositionY(), kDesignHeight * 2 / 3);
    }
    EXPECT_EQ(tip(page), "Your fish are hungry: feed them");
    EXPECT_EQ(textAt(page, "HarvestCounter/Amount"), "0");
}

TEST_F(FishingLayerTest, FishKeepSwimmingToNewPoints) {
    stockPond(1, 0, 0);
    Server::setServerTime(kDay0 + 100);
    FishingLayer* page = openPond();
    Node* one = fish(page).front();
    const Vec2 start = one->getPosition();
    frames(2);
    EXPECT_NE(one->getActionByTag(FishingLayer::kSwimActionTag), nullptr);
    advance(10);
    // The position shows that the fish has moved, the action below that it has not come to rest.
    EXPECT_NE(one->getPosition(), start);
    EXPECT_NE(one->getActionByTag(FishingLayer::kSwimActionTag), nullptr);
}

TEST_F(FishingLayerTest, ADamagedFryCountDrawsNoMoreThanTheLargestPond) {
    // The count fits an unsigned 32-bit value but would turn negative as a signed one, to
    // -294967296. The page has to limit it before it creates a node for each fish.
    stockPond(4000000000u, 0, 0);
    // The server time is still 0 here: the fish are drawn even when no action is possible.
    EXPECT_EQ(fish(openPond()).size(), FishingLayer::kMostFishShown);
}

TEST_F(FishingLayerTest, ThePondCycleEnablesOneActionAtATime) {
    Server::setServerTime(kDay0 + 1000);
    FishingLayer* page = openPond();
    EXPECT_EQ(enabled(page), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(tip(page), "The pond is empty: put in some fry");

    pressFunc(FishingLayer::PutTag);
    auto* fry = first<FishingFryLayer>(pond());
    ASSERT_NE(fry, nullptr);
    press(fry, "//Purchase");
    // The purchase replaces the page, so `page` and `fry` are not to be used from here on.
    frames(2);
    EXPECT_EQ(Fishing::getPutNum(), 10u);
    EXPECT_EQ(Props::numOfProps(Coin), 4000);
    // The rebuilt page took the popup with it; a fresh batch is fed at once.
    EXPECT_EQ(first<FishingFryLayer>(pond()), nullptr);
    EXPECT_EQ(enabled(pond()), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(tip(pond()), "Your fish are hungry: feed them");

    // One food for each fry: the 10 fry eat exactly these 10.
    Props::setNum(Food, 10);
    pressFunc(FishingLayer::FeedTag);
    waitForFeeding();
    EXPECT_EQ(Fishing::getFeedDays(), 1u);
    EXPECT_EQ(Props::numOfProps(Food), 0);
    // Nothing is open now: the pond is taken, the batch has been fed today, and it is not yet a
    // day old for a harvest.
    EXPECT_EQ(enabled(pond()), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(tip(pond()), "Your fish are growing: come back tomorrow");
}

// Feeding and harvest open a second after midnight; wherever in its second the page's timer ticks,
// the page left open offers them within a second or so.
TEST_F(FishingLayerTest, ThePageLeftOpenOverMidnightOffersWhatTheNewDayAllows) {
    for (const float phase : {0.0f, 0.05f, 0.3f, 0.55f, 0.8f, 0.95f}) {
        SCOPED_TRACE(phase);
        stockPond(10, 1, 0);
        Server::setServerTime(kDay0 + kDay - 2);
        // Time that passes before the page exists shifts its one-second timer against the server's
        // seconds, which is what the phases vary.
        advance(phase);
        FishingLayer* before = openPond();
        // A token is needed because `before` may not be followed once the page is gone, and a new
        // page could even get the same address.
        const AliveToken beforeAlive = before->aliveToken();
        EXPECT_EQ(tip(before), "Your fish are growing: come back tomorrow");
        advance(1.0f);
        // At most 0.95 + 1 seconds of the 2 before midnight are used up, so the page must not have
        // been rebuilt yet.
        EXPECT_EQ(pond(), before);
        // With phase 0 this reaches -2 + 1 + 2.5 = 1.5 seconds past midnight, beyond the second at
        // which the actions open.
        advance(2.5f);
        FishingLayer* after = pond();
        ASSERT_NE(after, nullptr);
        EXPECT_FALSE(beforeAlive.alive()) << "rebuilt";
        // A whole day since the put and the feed: feeding and harvesting both.
        EXPECT_EQ(enabled(after), (std::vector<bool>{false, true, true}));
        after->removeFromParent();
    }
}

TEST_F(FishingLayerTest, SixFeedsHarvestAtOnceAndFewerAskFirst) {
    struct Case {
        unsigned feeds;
        bool asks;
    };
    for (const Case& c : {Case{6, false}, Case{3, true}}) {
        SCOPED_TRACE(c.feeds);
        stockPond(10, c.feeds, 5);
        // The round before has stored its catch, and the check below compares the whole count with
        // one catch.
        Props::setNum(Harvest, 0);
        Server::setServerTime(kDay0 + 7 * kDay);
        FishingLayer* page = openPond();
        EXPECT_EQ(findNodeByPath(page, "//Func2/Max") != nullptr, !c.asks);
        // Fewer than six feeds: feeding again comes first.
        EXPECT_EQ(tip(page), c.asks ? "Your fish are hungry: feed them" : "Your fish are ready to harvest");
        // Read before the harvest, which empties the pond that the weight is worked out from.
        const unsigned weight = Fishing::nowWeight();
        pressFunc(FishingLayer::HarvestTag);
        if (c.asks) {
            auto* warning = first<FishingHarvestWarningLayer>(pond());
            ASSERT_NE(warning, nullptr);
            // The question alone takes nothing: the batch stays until Confirm.
            EXPECT_EQ(Fishing::getPutNum(), 10u);
            press(warning, "//Confirm");
        }
        EXPECT_EQ(Fishing::getPutNum(), 0u);
        EXPECT_EQ(Props::numOfProps(Harvest), int(weight));
        frames(2);
        EXPECT_EQ(textAt(pond(), "HarvestCounter/Amount"), std::to_string(weight));
        tap(Vec2(10, 10));   // past the full-screen display of the harvest
        pond()->removeFromParent();
    }
}

// Either the catch is held and the pond empty, or the pond keeps its batch and nothing is held.
TEST_F(FishingLayerTest, AHarvestThatCannotBeHeldOrRecordedLeavesTheBatchInThePond) {
    struct Case {
        const char* what;
        int startHarvest;
        int refusedWrite;   // the store write refused, counted from 1; 0 for none
    };
    // The first case starts at 2147483637, which leaves room for 10 more in the count, fewer than
    // the catch. The second lets the catch be stored and fails the write after it.
    const Case cases[] = {
        {"the catch is past the counts' range", std::numeric_limits<int32_t>::max() - 10, 0},
        // The catch (its count and its queued change) is stored, then the pond is emptied.
        {"the emptied pond is refused", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stockPond(10, 6, 5);
        Props::setNum(Harvest, c.startHarvest);
        Server::setServerTime(kDay0 + 7 * kDay);
        openPond();
        // Shared, so that copies of the hook go on with one count.
        auto renames = std::make_shared<int>(0);
        // Returning false refuses a step, and only renames are counted. For the third write that
        // is rename 2 * 3 - 1 = 5, its first, after four for the two writes before; with 0 the
        // target is -1 and nothing is refused. The hook is set after the stocking so that the
        // writes made there do not count.
        engine::setAtomicWriteFaultHook([renames, c](engine::AtomicWriteStep step) {
            // A store write renames twice: the settings with its digest, then its file.
            return step != engine::AtomicWriteStep::RENAME || ++*renames != 2 * c.refusedWrite - 1;
        });
        pressFunc(FishingLayer::HarvestTag);
        // The hook is global to the process and has to go before the next round stores anything.
        engine::setAtomicWriteFaultHook({});
        EXPECT_EQ(Fishing::getPutNum(), 10u);
        // In the second case the catch was already stored, so it has to be taken back to 0;
        // otherwise the batch left in the pond could be harvested twice.
        EXPECT_EQ(Props::numOfProps(Harvest), c.startHarvest);
        pond()->removeFromParent();
    }
}

TEST_F(FishingLayerTest, TheHarvestWarningsCancelKeepsThePond) {
    // Two feeds are fewer than six, so the harvest asks first and there is a warning to cancel.
    stockPond(10, 2, 1);
    Server::setServerTime(kDay0 + 7 * kDay);
    openPond();
    pressFunc(FishingLayer::HarvestTag);
    press(first<FishingHarvestWarningLayer>(pond()), "//Cancel");
    EXPECT_EQ(first<FishingHarvestWarningLayer>(pond()), nullptr);
    EXPECT_EQ(Fishing::getPutNum(), 10u);
}

TEST_F(FishingLayerTest, ShortOfFoodTheShopOpensForWhatIsMissingAndTheFeedingFollows) {
    stockPond(12, 0, 0);
    Props::setNum(Food, 11);
    Server::setServerTime(kDay0 + 100);
    openPond();
    pressFunc(FishingLayer::FeedTag);
    auto* shop = first<PurchasePropsLayer>(pond());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->propsType, Food);
    // 12 fry need 12 food and 11 are held, so the shop is set to the 1 that is missing.
    EXPECT_EQ(shop->propsNum, 1);
    EXPECT_EQ(messageText(), "Not enough fish food");
    tap(Vec2(10, 10));   // the message goes at a touch
    press(shop, "//Purchase");
    EXPECT_EQ(Props::numOfProps(Food), 12);
    // Closing the shop, not buying in it, starts the feeding; it then takes 12 of the 12 food.
    press(shop, "//Close");
    waitForFeeding();
    EXPECT_EQ(Fishing::getFeedDays(), 1u);
    EXPECT_EQ(Props::numOfProps(Food), 0);
}

TEST_F(FishingLayerTest, ClosingTheFoodShopWithoutBuyingFeedsNothing) {
    stockPond(12, 0, 0);
    Props::setNum(Food, 11);
    Server::setServerTime(kDay0 + 100);
    openPond();
    pressFunc(FishingLayer::FeedTag);
    tap(Vec2(10, 10));
    press(first<PurchasePropsLayer>(pond()), "//Close");
    // Waits as long as a feeding takes, so that one started by mistake would have shown in the
    // counts.
    waitForFeeding();
    EXPECT_EQ(Fishing::getFeedDays(), 0u);
    EXPECT_EQ(Props::numOfProps(Food), 11);
}

TEST_F(FishingLayerTest, TwoQuickFeedTapsTakeTheFoodOnce) {
    stockPond(10, 0, 0);
    // Enough for three feedings, so a second one would not be stopped by a lack of food.
    Props::setNum(Food, 30);
    Server::setServerTime(kDay0 + 100);
    openPond();
    pressFunc(FishingLayer::FeedTag);
    // Three frames keep the second tap inside the first feeding's animation, before the page is
    // rebuilt.
    frames(3);
    pressFunc(FishingLayer::FeedTag);
    waitForFeeding();
    EXPECT_EQ(Props::numOfProps(Food), 20);
    EXPECT_EQ(Fishing::getFeedDays(), 1u);
}

TEST_F(FishingLayerTest, WithoutTheServerClockNothingCanBeDone) {
    stockPond(10, 2, 1);
    // No server time is set: the fixture leaves it at 0, which the page takes as having no server
    // clock.
    FishingLayer* page = openPond();
    EXPECT_EQ(enabled(page), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(tip(page), "The pond needs a connection to the server");
}

TEST_F(FishingLayerTest, TheTitleBarButtonsOpenHelpAndExchange) {
    Server::setServerTime(kDay0 + 100);
    FishingLayer* page = openPond();
    press(page, "Help");
    auto* help = first<FishingHelpLayer>(page);
    ASSERT_NE(help, nullptr);
    press(help, "//Close");
    press(page, "Exchange");
    EXPECT_NE(first<ExchangeFishLayer>(page), nullptr);
}

TEST_F(FishingLayerTest, TheFirstVisitShowsTheHelpUntilItIsClosed) {
    // The fixture has marked the help as seen; clearing that store makes this a first visit again.
    ASSERT_TRUE(InfoUtils::getInstance()->clearFile(Course::kStore));
    Server::setServerTime(kDay0 + 100);
    FishingLayer* page = openPond();
    auto* help = first<FishingHelpLayer>(page);
    ASSERT_NE(help, nullptr);
    press(help, "//Close");
    EXPECT_FALSE(Course::isNeedCourse(FishingHelpCourse));
    // A second page shows that the record made on closing the help is what keeps it away, not
    // something the first page remembered.
    page->removeFromParent();
    EXPECT_EQ(first<FishingHelpLayer>(openPond()), nullptr);
}

}  // namespace
