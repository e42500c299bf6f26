/*
 * Drives the opened lives shop with taps and frames and checks both what it shows and what it
 * changes in the stores. A purchase or a used item changes Life and Props during the tap, while
 * the popup is replaced afterwards, so the tests run a frame before they ask shop() for the new
 * one. When diamonds or items are short, a second shop opens beside the hidden lives shop, and
 * closing it makes the lives shop try the same purchase again. A changed popup pointer is the sign
 * of a rebuild, an unchanged one that nothing happened.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/QVAdsVideoDelegate.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/Life.h"
#include "model/LifeShopOffers.h"
#include "model/Props.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/PurchaseLifeLayer.h"
#include "model/PurchasePropsLayer.h"
#include "tests/model_lifeshop/LifeShopFixture.h"
#include "ui/QVControlStepper.h"

using namespace engine;

namespace {

class PurchaseLifeLayerTest : public LifeShopFixture {
protected:
    // Null means that the row has no Buy button, which is how a row with a running window looks.
    // The row itself has to exist.
    static Node* buyButton(PurchaseLifeLayer* popup, int r) { return row(popup, r)->getChildByName("Buy"); }
    static Node* closeButton(PopupLayer* popup) { return popup->contentNode->getChildByName("Close"); }
    // Regenerating lives back in full after `missing` normal periods.
    void missLives(int missing) { ASSERT_TRUE(Life::setRenewFullLivesTime(deviceNow + 900L * missing, true)); }
    // Sends the event without any change to the lives, to see what the shop does on the event
    // alone.
    static void sendLifeChange() { Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("LifeChange"); }
};

TEST_F(PurchaseLifeLayerTest, ShowsTheLivesThePricesAndUseOrPurchaseByTheCountsHeld) {
    // Three periods are a wait of 2700 s, which leaves 5 - 3 = 2 regenerating lives, the 2/5
    // checked below.
    missLives(3);
    // The counts cover the choice of title: none held offers a purchase, one or more offers use.
    hold(Power1, 0);
    hold(Power3, 12);
    hold(Power5, 1);
    PurchaseLifeLayer* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(labelText(popup->contentNode, "Title"), "Lives");
    EXPECT_EQ(labelText(popup->contentNode->getChildByName("LivesBadge"), "Lives"), "2/5");
    EXPECT_EQ(labelText(buyButton(popup, InfiniteLivesTag), "Price"), "60");
    EXPECT_EQ(labelText(buyButton(popup, FastRefillTag), "Price"), "100");
    EXPECT_EQ(labelText(row(popup, InfiniteLivesTag), "Title"), "Infinite Lives");
    EXPECT_EQ(labelText(row(popup, FastRefillTag), "Title"), "Fast Refill");
    EXPECT_EQ(row(popup, InfiniteLivesTag)->getChildByName("Countdown"), nullptr);

    struct Case {
        int tag;
        const char* title;
        float x;
    };
    // The middle box sits at 364, half of the 728 wide window, and the others 233 to either side.
    const Case cases[] = {{Power1Tag, "Purchase", 364 - 233}, {Power3Tag, "Use", 364}, {Power5Tag, "Use", 364 + 233}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Node* button = itemButton(popup, c.tag);
        // Has to be an ASSERT, since the next lines go through the pointer.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), c.tag);
        EXPECT_EQ(labelText(button, "Title"), c.title);
        EXPECT_EQ(button->getParent()->getPosition(), Vec2(c.x, (401 - 75 + 7) / 2.0f));
    }
}

TEST_F(PurchaseLifeLayerTest, BuyingInfiniteLivesChargesStartsAnHourAndPlaysTheEffectOnceAfterTheRebuild) {
    hold(Diamond, 70);
    // Two lives are missing, so the refill that comes with the window shows up as 5 and not 3.
    missLives(2);
    PurchaseLifeLayer* popup = open();
    // Forgets the sounds made so far, so that the one click counted next belongs to the tap.
    audio->clearCalls();
    tapNode(buyButton(popup, InfiniteLivesTag));
    EXPECT_EQ(clicksPlayed(), 1u);
    EXPECT_EQ(Props::numOfProps(Diamond), 10);
    EXPECT_EQ(Life::getInfiniteLivesTime(), deviceNow + 3600);
    EXPECT_EQ(Life::getLives(), 5);   // the lives are refilled too

    frames(1);
    PurchaseLifeLayer* rebuilt = shop();
    ASSERT_NE(rebuilt, nullptr);
    ASSERT_NE(rebuilt, popup);
    EXPECT_EQ(rebuilt->infiniteLivesLeft, 3600);
    // In a row whose window runs, the countdown takes the place of the Buy button.
    EXPECT_EQ(buyButton(rebuilt, InfiniteLivesTag), nullptr);
    EXPECT_EQ(labelText(row(rebuilt, InfiniteLivesTag), "Countdown"), "60:00");
    EXPECT_EQ(labelText(rebuilt->contentNode->getChildByName("LivesBadge"), "Lives"), "5/5");
    EXPECT_NE(row(rebuilt, InfiniteLivesTag)->getChildByName("PurchaseEffect"), nullptr);
    EXPECT_NE(buyButton(rebuilt, FastRefillTag), nullptr);

    // The effect lasts 30 frames, and one frame more sees it gone from the row.
    frames(kEffectFrames + 1);
    EXPECT_EQ(row(rebuilt, InfiniteLivesTag)->getChildByName("PurchaseEffect"), nullptr);
    sendLifeChange();   // a later rebuild does not play it again
    frames(1);
    ASSERT_NE(shop(), rebuilt);
    // The window is still open here, so the effect belongs to the moment of purchase and not to
    // the running window.
    EXPECT_EQ(row(shop(), InfiniteLivesTag)->getChildByName("PurchaseEffect"), nullptr);

    // The rebuilt popup closes as the first one would have.
    tapNode(closeButton(shop()));
    // The callback was set on the first popup alone, so a count of 1 shows that the rebuild handed
    // it on.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(shop(), nullptr);
}

TEST_F(PurchaseLifeLayerTest, ARunningFastRefillShowsHoursMinutesAndSecondsCountingDown) {
    // The true stores the window as a server value, which leaves the purchase flag down.
    ASSERT_TRUE(Life::setFastFullLivesTime(deviceNow + 86399, true));
    PurchaseLifeLayer* popup = open();
    EXPECT_EQ(labelText(row(popup, FastRefillTag), "Countdown"), "23:59:59");
    EXPECT_EQ(row(popup, FastRefillTag)->getChildByName("PurchaseEffect"), nullptr);   // not bought here
    EXPECT_NE(buyButton(popup, InfiniteLivesTag), nullptr);
    // deviceNow stays still while the text goes on, so the open shop counts down by the time of
    // its frames and does not ask the clock again. After 3 s in all, 86399 has become 86396, which
    // is 23:59:56.
    advance(1.0);
    EXPECT_EQ(labelText(row(popup, FastRefillTag), "Countdown"), "23:59:58");
    advance(2.0);
    EXPECT_EQ(labelText(row(popup, FastRefillTag), "Countdown"), "23:59:56");
    // Counting down changes the label in place; the popup is not rebuilt for it.
    EXPECT_EQ(shop(), popup);
}

TEST_F(PurchaseLifeLayerTest, ACountdownReachingZeroBringsTheBuyButtonBack) {
    ASSERT_TRUE(Life::setInfiniteLivesTime(deviceNow + 2, true));
    PurchaseLifeLayer* popup = open();
    EXPECT_EQ(labelText(row(popup, InfiniteLivesTag), "Countdown"), "00:02");
    advance(1.0);
    EXPECT_EQ(labelText(row(popup, InfiniteLivesTag), "Countdown"), "00:01");
    // The clock has to reach the window's end before the countdown does. The rebuilt popup asks
    // Life for the time left, and with the clock unmoved it would show the window as still
    // running.
    deviceNow += 2;
    advance(1.0);
    PurchaseLifeLayer* rebuilt = shop();
    ASSERT_NE(rebuilt, popup);
    EXPECT_NE(buyButton(rebuilt, InfiniteLivesTag), nullptr);
    EXPECT_EQ(row(rebuilt, InfiniteLivesTag)->getChildByName("Countdown"), nullptr);
}

TEST_F(PurchaseLifeLayerTest, UsingALifeItemAddsItsLivesAndPopsTheHeartFromTheButton) {
    missLives(3);
    hold(Power5, 2);
    PurchaseLifeLayer* popup = open();
    Node* button = itemButton(popup, Power5Tag);
    // The top middle of the button is worked out before the tap, because the rebuild takes the
    // button away with its popup.
    const Vec2 top = button->convertToWorldSpace(Vec2(button->getContentSize().width / 2, button->getContentSize().height));
    tapNode(button);
    EXPECT_EQ(Props::numOfProps(Power5), 1);
    // Two lives were left. Three of the five given end the wait of 2700 s, and the other two are
    // added on top: 5 + 2 = 7.
    EXPECT_EQ(Life::getLives(), 7);   // three regenerate, two are kept as extra lives
    const auto shown = pops();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].picture, "window-power-pic.png");
    // The pop shows the lives that the item gave, not the 7 now held.
    EXPECT_EQ(shown[0].count, "/5");
    EXPECT_EQ(shown[0].position, top);

    frames(1);
    ASSERT_NE(shop(), popup);
    EXPECT_EQ(labelText(shop()->contentNode->getChildByName("LivesBadge"), "Lives"), "7/5");
    EXPECT_EQ(labelText(itemButton(shop(), Power5Tag), "Title"), "Use");
}

TEST_F(PurchaseLifeLayerTest, WithNoItemLeftItOpensTheItemShopAndUsesOneBoughtThereOnItsClose) {
    missLives(1);
    hold(Power1, 0);
    hold(Coin, 5000);
    PurchaseLifeLayer* popup = open();
    tapNode(itemButton(popup, Power1Tag));
    auto* itemShop = popupBeside<PurchasePropsLayer>();
    ASSERT_NE(itemShop, nullptr);
    EXPECT_EQ(itemShop->propsType, Power1);
    EXPECT_EQ(itemShop->numStepper->getValue(), 1);
    EXPECT_FALSE(popup->isVisible());
    // Being out of an item opens its shop without a word, whereas too few diamonds also bring up a
    // message.
    EXPECT_EQ(messageText(), "");
    EXPECT_EQ(Life::getLives(), 4);

    // Four are bought where one would do, to show that closing the item shop uses a single one.
    itemShop->numStepper->setValueWithSendingEvent(4, true);
    tapNode(itemShop->contentNode->getChildByName("Purchase"));
    ASSERT_EQ(Props::numOfProps(Power1), 4);
    // Four items at 1000 coins each leave 5000 - 4000.
    EXPECT_EQ(Props::numOfProps(Coin), 1000);
    advance(1.0);   // the item shop's own pop goes

    tapNode(closeButton(itemShop));
    EXPECT_TRUE(popup->isVisible());
    // Closing the item shop repeated the use that had failed: one of the four is gone, and its
    // life fills the one missing.
    EXPECT_EQ(Props::numOfProps(Power1), 3);
    EXPECT_EQ(Life::getLives(), 5);
    ASSERT_EQ(pops().size(), 1u);
    EXPECT_EQ(pops()[0].count, "/1");
    frames(1);
    ASSERT_NE(shop(), nullptr);
    EXPECT_EQ(labelText(itemButton(shop(), Power1Tag), "Title"), "Use");
    // The rebuilt shop is the opener's one child, so both the item shop and the old popup are
    // gone.
    EXPECT_EQ(opener->getChildrenCount(), 1u);
}

TEST_F(PurchaseLifeLayerTest, ClosingTheItemShopEmptyHandedUsesNothing) {
    missLives(1);
    hold(Power3, 0);
    PurchaseLifeLayer* popup = open();
    tapNode(itemButton(popup, Power3Tag));
    auto* itemShop = popupBeside<PurchasePropsLayer>();
    ASSERT_NE(itemShop, nullptr);
    tapNode(closeButton(itemShop));
    frames(1);
    // The close runs the same retry, but with nothing held it must neither use an item nor open
    // the item shop again. The lives did not change, so the popup is still the first one.
    EXPECT_EQ(shop(), popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(Life::getLives(), 4);
    EXPECT_TRUE(pops().empty());
}

TEST_F(PurchaseLifeLayerTest, ShortOfDiamondsItBuysByItselfOnceTheDiamondShopPays) {
    // Twenty short of the 100 that the fast refill costs.
    hold(Diamond, 80);
    PurchaseLifeLayer* popup = open();
    tapNode(buyButton(popup, FastRefillTag));
    auto* diamondShop = popupBeside<PurchaseDiamondLayer>();
    ASSERT_NE(diamondShop, nullptr);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(messageText(), "Not enough diamonds");
    EXPECT_EQ(Props::numOfProps(Diamond), 80);
    EXPECT_EQ(Life::getFastFullLivesTime(), 0);
    advance(1.5);

    tapNode(diamondShop->contentNode->getChildByName("Purchase"));
    // The recorded bridge shows no video, so the test reports the end of one itself. That pays 30
    // diamonds, and 80 + 30 = 110.
    QVAdsVideoDelegate::getInstance()->onCompleted();
    ASSERT_EQ(Props::numOfProps(Diamond), 110);
    tap(Vec2(kDesignWidth / 2, kDesignHeight / 2));   // closes the reward display
    frames(2);

    tapNode(closeButton(diamondShop));
    EXPECT_TRUE(popup->isVisible());
    // The player does not tap Buy again: the close of the diamond shop repeats the purchase, and
    // 110 - 100 leaves 10.
    EXPECT_EQ(Props::numOfProps(Diamond), 10);
    EXPECT_EQ(Life::getFastFullLivesTime(), deviceNow + 86400);
    frames(1);
    ASSERT_NE(shop(), nullptr);
    // A full day is written as 24 hours and does not wrap to zero.
    EXPECT_EQ(labelText(row(shop(), FastRefillTag), "Countdown"), "24:00:00");
    EXPECT_NE(row(shop(), FastRefillTag)->getChildByName("PurchaseEffect"), nullptr);
    EXPECT_EQ(opener->getChildrenCount(), 1u);
}

TEST_F(PurchaseLifeLayerTest, ClosingTheDiamondShopStillShortBuysNothing) {
    // One diamond below the price of 60, the closest case that must still be refused.
    hold(Diamond, 59);
    PurchaseLifeLayer* popup = open();
    tapNode(buyButton(popup, InfiniteLivesTag));
    auto* diamondShop = popupBeside<PurchaseDiamondLayer>();
    ASSERT_NE(diamondShop, nullptr);
    advance(1.5);
    tapNode(closeButton(diamondShop));
    frames(1);
    // Nothing was bought, so there is no rebuild, and the popup that was hidden is shown again.
    EXPECT_EQ(shop(), popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(Props::numOfProps(Diamond), 59);
    EXPECT_EQ(Life::getInfiniteLivesTime(), 0);
}

TEST_F(PurchaseLifeLayerTest, LivesChangingWhileAShopIsOnTopRebuildOnlyOnceItIsShownAgain) {
    hold(Diamond, 0);
    PurchaseLifeLayer* popup = open();
    tapNode(buyButton(popup, InfiniteLivesTag));
    auto* diamondShop = popupBeside<PurchaseDiamondLayer>();
    ASSERT_NE(diamondShop, nullptr);
    sendLifeChange();   // e.g. a reload of the whole player state
    frames(2);
    // A rebuild at this point would add the new popup as the opener's last child, on top of the
    // shop in use. It is put off, and the event must not be forgotten meanwhile.
    EXPECT_EQ(shop(), popup);
    EXPECT_EQ(popupBeside<PurchaseDiamondLayer>(), diamondShop);   // nothing was put over the diamond shop

    // The diamonds arrive without the diamond shop taking part, so the retry has to look at the
    // count held when that shop closes.
    hold(Diamond, 60);
    advance(1.5);
    tapNode(closeButton(diamondShop));
    // Two things wait for the close, the retry and the rebuild that was put off. The 60 diamonds
    // are spent, so the rebuild did not push the retry aside.
    EXPECT_EQ(Props::numOfProps(Diamond), 0);   // the retry still ran
    frames(1);
    ASSERT_NE(shop(), nullptr);
    EXPECT_NE(shop(), popup);
    EXPECT_TRUE(shop()->isVisible());
    EXPECT_EQ(labelText(row(shop(), InfiniteLivesTag), "Countdown"), "60:00");
}

TEST_F(PurchaseLifeLayerTest, AWindowThatCannotBeStoredGivesTheDiamondsBack) {
    hold(Diamond, 70);
    PurchaseLifeLayer* popup = open();
    // The lives store can no longer be written: its file's place is taken by a folder.
    std::filesystem::create_directory(writablePath() + "InfoPlayer.plist");
    tapNode(buyButton(popup, InfiniteLivesTag));
    frames(1);
    // 70 again and not 10: the charge of 60 may not stand when the window it paid for was not
    // stored.
    EXPECT_EQ(Props::numOfProps(Diamond), 70);
    EXPECT_EQ(Life::getInfiniteLivesTime(), 0);
    // The lives are as before, so the same popup stays and still offers the Buy button.
    EXPECT_EQ(shop(), popup);
    EXPECT_NE(buyButton(popup, InfiniteLivesTag), nullptr);
}

TEST_F(PurchaseLifeLayerTest, ARetryAfterTheLivesShopWasClosedBuysNothing) {
    hold(Diamond, 10);
    PurchaseLifeLayer* popup = open();
    tapNode(buyButton(popup, InfiniteLivesTag));
    auto* diamondShop = popupBeside<PurchaseDiamondLayer>();
    ASSERT_NE(diamondShop, nullptr);
    // The lives shop goes while the diamond shop is still open, so the close that follows would
    // repeat a purchase for a popup that is no longer there.
    popup->removeFromParent();
    frames(2);
    // More than the price is held now, so the retry cannot fail for want of diamonds; what stops
    // it is that the lives shop is gone.
    hold(Diamond, 100);
    advance(1.5);
    tapNode(closeButton(diamondShop));
    frames(1);
    EXPECT_EQ(Props::numOfProps(Diamond), 100);
    EXPECT_EQ(Life::getInfiniteLivesTime(), 0);
}

}  // namespace
