/*
 * Sells a batch of fry: the stepper sets the count, the price follows it, and the buy button leads
 * to a purchase, a confirmation or the coin popup. purchaseBtnTouchUpInside is the single entry
 * for a tap, for the confirmed warning and for the retry after getting coins; sender and event
 * tell these apart. Count and cost are read anew on each entry.
 */
#include "screens/FishingFryLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "model/Fishing.h"
#include "model/Price.h"
#include "model/Props.h"
#include "model/PurchaseCoinLayer.h"
#include "model/ShopPayment.h"
#include "model/ShopPopupParts.h"
#include "model/ShopPriceTag.h"
#include "screens/FishingFryWarningLayer.h"
#include "server/Server.h"
#include "ui/QVControlStepper.h"

using namespace engine;

bool FishingFryLayer::init() {
    const LocalLanguage* texts = LocalLanguage::getInstance();
    if (!PopupLayer::init(texts->localizedString("PurchaseFishFry"), kHeight, true)) return false;

    addShopItemPanel(contentNode, {Props::getSpriteName(Harvest, Big), texts->localizedString("FishFry"),
                                   texts->localizedString("FishFryIntro")});
    const double capacity = Fishing::maxFishingNum();
    const ShopBuyParts parts = addShopBuyParts(contentNode, 1, capacity, capacity, "btn-coin.png");
    numStepper = parts.stepper;
    // Without a stepper there is no count to sell, so the popup fails to build before anything
    // uses the pointer.
    if (!numStepper) return false;
    purchaseButton = parts.button;
    purchaseButton->addTargetWithActionForControlEvents(this, &FishingFryLayer::purchaseBtnTouchUpInside,
                                                        Control::EventType::TOUCH_UP_INSIDE);
    coinIcon = parts.currencyIcon;
    priceLabel = parts.priceLabel;

    numStepper->addTargetWithActionForControlEvents(this, &FishingFryLayer::numStepperValueChanged,
                                                    Control::EventType::VALUE_CHANGED);
    // Sent by hand once so that the first price is shown before the player touches the stepper.
    // The handler reads all four widgets, so they must be assigned by now.
    numStepper->sendActionsForControlEvents(Control::EventType::VALUE_CHANGED);
    return true;
}

void FishingFryLayer::numStepperValueChanged(Ref*, Control::EventType) {
    showShopPrice({numStepper, purchaseButton, coinIcon, priceLabel},
                  shopTotal(Price::fishFryCoins(), int(numStepper->getValue())));
}

void FishingFryLayer::purchaseBtnTouchUpInside(Ref* sender, Control::EventType controlEvent) {
    if (sender) CommonUtils::playClickSound();
    const int count = int(numStepper->getValue());
    const int64_t cost = shopTotal(Price::fishFryCoins(), count);
    // Coins are checked before the warning, so the player is not asked to confirm a batch that
    // cannot be paid for.
    if (!canPay(Props::numOfProps(Coin), cost)) {
        openCoinPopup(cost);
        return;
    }
    // The event type carries the answer: the warning calls back with TOUCH_UP_OUTSIDE, which skips
    // the question. With a capacity of 100, a tap at 60 asks first and a tap at 100 buys at once.
    const bool confirmed = controlEvent != Control::EventType::TOUCH_UP_INSIDE;
    if (confirmed || unsigned(count) >= Fishing::maxFishingNum()) {
        buy(unsigned(count), cost);
    } else if (auto* warning = FishingFryWarningLayer::create(count)) {
        addChild(warning, 1);
    }
}

// The coin popup is added to this popup's parent, since a child would be hidden along with it.
// Without a parent, or if the coin popup cannot be built, nothing happens and this popup stays
// visible.
void FishingFryLayer::openCoinPopup(int64_t cost) {
    Node* parent = getParent();
    auto* coins = parent ? createAutoreleased<PurchaseCoinLayer>() : nullptr;
    if (!coins) return;
    const AliveToken self = aliveToken();
    coins->closeCallback = [this, self, cost] {
        // The pond may have rebuilt itself meanwhile, taking this popup with it.
        if (!self.alive() || !getParent()) return;
        setVisible(true);
        // The null sender leaves out the click sound, while TOUCH_UP_INSIDE keeps the retry an
        // ordinary tap, so a partial batch is still confirmed. If the coins still fall short, this
        // popup just reappears.
        if (canPay(Props::numOfProps(Coin), cost)) purchaseBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    };
    parent->addChild(coins, getLocalZOrder());
    setVisible(false);
    CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("CoinLess"), 1.5f);
}

void FishingFryLayer::buy(unsigned count, int64_t cost) {
    // Asked again at the purchase: without the server clock the pond takes nothing, and then no
    // coins are taken either.
    if (!Fishing::canPut()) {
        // A server time below 1 counts as having no clock and gets a message; other refusals end
        // silently.
        if (Server::getServerTime() < 1)
            CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("NeedServer"), 1.5f);
        return;
    }
    // The closure puts the fry in and reports success only if the pond then holds exactly the
    // count paid for.
    payThenGive(Coin, int(cost), [count] {
        Fishing::put(count);
        return Fishing::getPutNum() == count;
    });
}
