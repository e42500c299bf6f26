/*
 * Drives the shop's item popup with taps on a live scene and reads the outcome back from Props,
 * the screen message and the node tree. Below that, the price helpers are checked on plain
 * numbers. Each popup hangs on an opener node of its own, so the currency popup that comes up when
 * money is short can be found as the opener's last child. A purchase test sets the holdings first,
 * then opens the popup and taps its buy button. The later tests close the currency popup, which
 * brings the item popup back and retries the purchase without a second tap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/io/AtomicFile.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "model/Props.h"
#include "model/PurchaseCoinLayer.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/PurchasePropsLayer.h"
#include "model/ShopPriceTag.h"
#include "server/SyncInfo.h"
#include "tests/model_shop/ShopFixture.h"
#include "tests/support/ModelTestSupport.h"
#include "ui/QVControlStepper.h"

using namespace engine;

namespace {

// A kind that is not for sale gives None with amount 0 instead of an error. Coin is such a kind
// too, although it serves as the currency for Food.
TEST(ShopPriceTag, UnitPriceIsInDiamondsWhenTheKindHasThemElseInCoins) {
    struct Case {
        PropsType type;
        PropsType currency;
        unsigned amount;
    };
    const Case cases[] = {{Power3, Diamond, 25}, {Food, Coin, 50}, {None, None, 0}, {Coin, None, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const ShopUnitPrice unit = shopUnitPrice(c.type);
        EXPECT_EQ(unit.currency, c.currency);
        EXPECT_EQ(unit.amount, c.amount);
    }
    EXPECT_STREQ(currencyButtonPicture(Diamond), "btn-dmd.png");
    EXPECT_STREQ(currencyButtonPicture(Coin), "btn-coin.png");
}

TEST(ShopPriceTag, PictureAndAmountShareTheButtonsMiddle) {
    // Picture, gap and label are 44 + 10 + 60 = 114 wide, centred on 110, so they span 53 to 167.
    // The picture's middle is then 53 + 22 = 75 and the label's 167 - 30 = 137. The height is half
    // of 80 plus the last argument, 2.
    const PriceTagPlacement tag = placePriceTag(Size(220, 80), 44, 60, 10, 2);
    EXPECT_EQ(tag.icon, Vec2(110 - 35, 42));
    EXPECT_EQ(tag.label, Vec2(75 + 22 + 30 + 10, 42));
    EXPECT_FALSE(canPay(-5, 0 + 1));   // a damaged count pays nothing
    // Holding exactly the total is enough: three at 25 cost 75, which 75 covers and 74 does not.
    EXPECT_TRUE(canPay(75, shopTotal(25, 3)));
    EXPECT_FALSE(canPay(74, shopTotal(25, 3)));
}

class PurchasePropsLayerTest : public ShopFixture {
protected:
    // Makes a new opener on every call and leaves the former one in the scene, so a test that
    // opens several popups removes the old opener itself. A null from create() is passed on and
    // the opener stays empty.
    PurchasePropsLayer* open(PropsType type, int count) {
        opener = Node::create();
        scene()->addChild(opener);
        PurchasePropsLayer* popup = PurchasePropsLayer::create(type, count);
        if (popup) opener->addChild(popup);
        return popup;
    }
    static ControlButton* buyButton(PurchasePropsLayer* popup) {
        return dynamic_cast<ControlButton*>(popup->contentNode->getChildByName("Purchase"));
    }
    void buy(PurchasePropsLayer* popup) { tap(worldCentre(buyButton(popup))); }
    template <class T>
    T* popupOver() const {
        // Looks at the last child alone, because a popup added later stands behind the earlier
        // ones in the list. Another type in that place gives null through the cast.
        return opener->getChildren().empty() ? nullptr : dynamic_cast<T*>(opener->getChildren().back());
    }
    // Counts direct children and not deeper ones. The button may already hold such sprites, so
    // tests compare the count before and after a purchase instead of expecting a fixed number.
    static int badgesOn(const Node* node) {
        int badges = 0;
        for (Node* child : node->getChildren())
            if (dynamic_cast<Scale9Sprite*>(child)) ++badges;
        return badges;
    }

    // Held by the scene, not by the fixture. After it is removed from its parent it must not be
    // used until open() sets a new one.
    Node* opener = nullptr;
};

TEST_F(PurchasePropsLayerTest, KindsWithoutAShopPriceGiveNoPopup) {
    for (PropsType type : {None, Coin, Diamond, Fragment}) EXPECT_EQ(PurchasePropsLayer::create(type, 1), nullptr) << type;
}

TEST_F(PurchasePropsLayerTest, OpensWithTheKeptQuantityAndItsPrice) {
    struct Case {
        PropsType type;
        int count;
        int shown;
        std::string price;
        std::string currency;
    };
    // The quantity is kept within 1 to 100 before the price is worked out: 0 opens as 1, and 500
    // opens as 100, so the price is 100 x 25 = 2500 and not 12500.
    const Case cases[] = {
        {Power3, 7, 7, "175", "btn-dmd.png"}, {Food, 1, 1, "50", "btn-coin.png"},   {Food, 0, 1, "50", "btn-coin.png"},
        {Food, 100, 100, "5000", "btn-coin.png"}, {Power3, 500, 100, "2500", "btn-dmd.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        PurchasePropsLayer* popup = open(c.type, c.count);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->numStepper->getValue(), c.shown);
        EXPECT_EQ(popup->numStepper->getValueLabel()->getString(), std::to_string(c.shown));
        EXPECT_EQ(popup->priceLabel->getString(), c.price);
        EXPECT_EQ(popup->currencyIcon->getSpriteFrame()->getPlaceholderName(), c.currency);
        // The expected places come from the sizes the nodes really have, so the check does not
        // depend on the width of the text. The 10 and 2 have to equal the gap and the lift the
        // popup itself uses.
        const PriceTagPlacement tag = placePriceTag(buyButton(popup)->getContentSize(), popup->currencyIcon->getContentSize().width,
                                                    popup->priceLabel->getContentSize().width, 10, 2);
        EXPECT_EQ(popup->currencyIcon->getPosition(), tag.icon);
        EXPECT_EQ(popup->priceLabel->getPosition(), tag.label);
        opener->removeFromParent();
    }
}

TEST_F(PurchasePropsLayerTest, StepperChangesRefreshThePriceWithinOneToAHundred) {
    PurchasePropsLayer* popup = open(Power3, 1);
    // Sent with its event so that the popup hears of the change: 4 x 25 = 100. The 0 and 101
    // further down are pulled back to 1 and 100, hence 25 and 2500.
    popup->numStepper->setValueWithSendingEvent(4, true);
    EXPECT_EQ(popup->priceLabel->getString(), "100");
    popup->numStepper->setValueWithSendingEvent(0, true);
    EXPECT_EQ(popup->priceLabel->getString(), "25");
    popup->numStepper->setValueWithSendingEvent(101, true);
    EXPECT_EQ(popup->priceLabel->getString(), "2500");
}

TEST_F(PurchasePropsLayerTest, BuyingTakesTheTotalAddsTheItemsAndStaysOpen) {
    // 80 diamonds pay for three items at 25 once, leaving 5, so the same popup shows a purchase
    // and then a refusal.
    hold(Diamond, 80);
    hold(Power3, 0);
    PurchasePropsLayer* popup = open(Power3, 3);
    // Drops the sounds of opening, so that the single click counted below belongs to the buy
    // button.
    audio->clearCalls();
    const int badgesBefore = badgesOn(buyButton(popup));
    buy(popup);
    EXPECT_EQ(clicksPlayed(), 1u);
    EXPECT_EQ(Props::numOfProps(Diamond), 5);
    EXPECT_EQ(Props::numOfProps(Power3), 3);
    EXPECT_EQ(badgesOn(buyButton(popup)), badgesBefore + 1);   // the pop rises from the buy button
    EXPECT_EQ(popup->getParent(), opener);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->numStepper->getValue(), 3);

    buy(popup);   // 5 diamonds are short of 75 now
    EXPECT_EQ(Props::numOfProps(Power3), 3);
    EXPECT_NE(popupOver<PurchaseDiamondLayer>(), nullptr);
    // Hidden but still a child of the opener: it has to be there to return when the currency popup
    // closes.
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(messageText(), "Not enough diamonds");
}

// The diamonds are taken and the item cannot be given: they come back, and nothing rises.
TEST_F(PurchasePropsLayerTest, AnItemThatCannotBeGivenCostsNothing) {
    struct Case {
        const char* what;
        int held;
        bool refuseItsWrite;
    };
    // The gift fails in two ways: at the file, or because three more would take the count past the
    // int32 limit.
    const Case cases[] = {
        {"the item's store write is refused", 0, true},
        {"the item's count is at its limit", std::numeric_limits<int32_t>::max(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hold(Diamond, 80);
        hold(Power3, c.held);
        // The round before left its changes in the queue. Without this, the search for the last
        // diamond change could find an old one.
        model_test::clearQueue();
        PurchasePropsLayer* popup = open(Power3, 3);
        // The store write after the charge is the item's: that one alone fails.
        bool armed = false;
        // The event named by the diamond key comes after the charge is written. A hook set before
        // the tap would refuse the charge itself and never reach the refund.
        EventListenerCustom* charged = scene()->getEventDispatcher()->addCustomEventListener(
            Props::getTheKey(Diamond), [&](EventCustom*) {
                // The refund changes the diamonds again and raises the same event. The flag keeps
                // that second event from setting another hook.
                if (!c.refuseItsWrite || armed) return;
                armed = true;
                // The hook outlives this callback, so its flag cannot be a local variable. It lets
                // a single RENAME fail, because the next write is the refund and has to succeed.
                auto refused = std::make_shared<bool>(false);
                engine::setAtomicWriteFaultHook([refused](engine::AtomicWriteStep step) {
                    if (step != engine::AtomicWriteStep::RENAME || *refused) return true;
                    *refused = true;
                    return false;
                });
            });
        const int badgesBefore = badgesOn(buyButton(popup));
        buy(popup);
        // The listener captures locals of this round by reference, so it has to go before they do.
        // Lifting the write fault lets the next round's hold() store its counts.
        scene()->getEventDispatcher()->removeEventListener(charged);
        model_test::allowStoreWrites();

        EXPECT_EQ(Props::numOfProps(Diamond), 80);
        EXPECT_EQ(Props::numOfProps(Power3), c.held);
        EXPECT_EQ(badgesOn(buyButton(popup)), badgesBefore);
        EXPECT_TRUE(popup->isVisible());
        QueuedChange lastDiamonds{};
        // Keeps the latest entry under the diamonds' key: the charge down to 5 may stand in the
        // queue ahead of the refund to 80.
        for (const QueuedChange& change : model_test::queuedChanges())
            if (change.type == PropsNum && change.key == "2") lastDiamonds = change;
        EXPECT_EQ(lastDiamonds.value, "80") << "the server is told of the refund";
        opener->removeFromParent();
    }
}

TEST_F(PurchasePropsLayerTest, ShortOfCoinsItBuysByItselfOnceAFreeCoinVideoPays) {
    // Two at 50 cost 100, so 40 coins fall short. The video brings them to 2040, and the retry
    // takes 100 and leaves 1940.
    hold(Coin, 40);
    hold(Food, 0);
    PurchasePropsLayer* popup = open(Food, 2);
    buy(popup);
    auto* coins = popupOver<PurchaseCoinLayer>();
    ASSERT_NE(coins, nullptr);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(messageText(), "Not enough coins");
    EXPECT_EQ(Props::numOfProps(Food), 0);
    advance(1.5);
    EXPECT_EQ(messageText(), "");

    tap(worldCentre(coins->contentNode->getChildByName("Purchase")));
    videoWatched();
    EXPECT_EQ(Props::numOfProps(Coin), 2040);
    tap(Vec2(kDesignWidth / 2, kDesignHeight / 2));   // closes the reward display
    frames(2);

    // From here on only the close tap and the retry it sets off can add a sound.
    audio->clearCalls();
    tap(worldCentre(coins->contentNode->getChildByName("Close")));
    EXPECT_EQ(clicksPlayed(), 1u);   // the close button's only: the retry buys silently
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(Props::numOfProps(Coin), 1940);
    EXPECT_EQ(Props::numOfProps(Food), 2);
    EXPECT_EQ(opener->getChildrenCount(), 1u);
}

TEST_F(PurchasePropsLayerTest, ClosingTheCurrencyPopupStillShortBuysNothing) {
    hold(Diamond, 10);
    PurchasePropsLayer* popup = open(Power3, 1);
    buy(popup);
    auto* diamonds = popupOver<PurchaseDiamondLayer>();
    ASSERT_NE(diamonds, nullptr);
    advance(1.5);
    // Closing leads to a retry here as well, but 10 diamonds do not cover 25. The child count of 1
    // shows that no second currency popup was put up in answer.
    tap(worldCentre(diamonds->contentNode->getChildByName("Close")));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(Props::numOfProps(Diamond), 10);
    EXPECT_EQ(Props::numOfProps(Power3), 0);
    EXPECT_EQ(opener->getChildrenCount(), 1u);
}

TEST_F(PurchasePropsLayerTest, ARetryAfterTheShopWasClosedBuysNothing) {
    hold(Diamond, 10);
    PurchasePropsLayer* popup = open(Power3, 1);
    buy(popup);
    auto* diamonds = popupOver<PurchaseDiamondLayer>();
    ASSERT_NE(diamonds, nullptr);
    // The item popup goes while the currency popup is still open, so the later close meets a shop
    // that no longer exists.
    popup->removeFromParent();
    frames(2);
    // Now 100 would cover the price of 25, so a lack of diamonds cannot be what stops the
    // purchase.
    hold(Diamond, 100);
    advance(1.5);
    tap(worldCentre(diamonds->contentNode->getChildByName("Close")));
    frames(1);
    EXPECT_EQ(Props::numOfProps(Diamond), 100);
    EXPECT_EQ(Props::numOfProps(Power3), 0);
}

}  // namespace
