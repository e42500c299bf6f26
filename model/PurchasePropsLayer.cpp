/*
 * Sells one kind of item at a unit price that is looked up afresh for each redraw and each
 * purchase, so nothing shown on the button is ever charged from memory. init builds the parts and
 * sends one stepper event, which draws the first total; later stepper changes take the same path.
 * A click either pays through payThenGive or, when the balance is short, opens a currency popup
 * whose close callback leads back into the same click handler.
 */
#include "model/PurchasePropsLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "model/GetProps.h"
#include "model/Props.h"
#include "model/PurchaseCoinLayer.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/ShopPayment.h"
#include "model/ShopPopupParts.h"
#include "model/ShopPriceTag.h"
#include "ui/QVControlStepper.h"

using namespace engine;

PurchasePropsLayer* PurchasePropsLayer::create(PropsType type, int count) {
    return createAutoreleased<PurchasePropsLayer>(type, count);
}

bool PurchasePropsLayer::init(PropsType type, int count) {
    // A kind without a shop price would be given away.
    if (shopUnitPrice(type).amount == 0) return false;
    if (!PopupLayer::init(LocalLanguage::getInstance()->localizedString("Purchase"), kHeight, true)) return false;
    propsType = type;
    propsNum = count;

    propsBg = addShopItemPanel(contentNode, {Props::getSpriteName(type, Big), Props::getName(type), Props::getIntro(type)});
    const ShopBuyParts parts = addShopBuyParts(contentNode, kMinimumCount, kMaximumCount, count, "btn-dmd.png");
    numStepper = parts.stepper;
    if (!numStepper) return false;
    purchaseButton = parts.button;
    purchaseButton->addTargetWithActionForControlEvents(this, &PurchasePropsLayer::purchaseBtnTouchUpInside,
                                                        Control::EventType::TOUCH_UP_INSIDE);
    currencyIcon = parts.currencyIcon;
    priceLabel = parts.priceLabel;

    // Hooked up last, so the one event below is the only one that fills in the price.
    numStepper->addTargetWithActionForControlEvents(this, &PurchasePropsLayer::numStepperValueChanged,
                                                    Control::EventType::VALUE_CHANGED);
    // Runs numStepperValueChanged once for the starting quantity. That handler uses the button,
    // the currency icon and the price label, so all three must be set by now.
    numStepper->sendActionsForControlEvents(Control::EventType::VALUE_CHANGED);
    return true;
}

int PurchasePropsLayer::quantity() const { return static_cast<int>(numStepper->getValue()); }

// Drawing the price and charging it both go through here, so the picture on the button is set from
// the same lookup that names the currency to pay.
PurchasePropsLayer::UnitPrice PurchasePropsLayer::refreshCurrency() {
    const ShopUnitPrice unit = shopUnitPrice(propsType);
    currencyIcon->setSpriteFrame(currencyButtonPicture(unit.currency));
    return {unit.currency, unit.amount};
}

void PurchasePropsLayer::numStepperValueChanged(Ref*, Control::EventType) {
    const UnitPrice unit = refreshCurrency();
    showShopPrice({numStepper, purchaseButton, currencyIcon, priceLabel}, shopTotal(unit.amount, quantity()));
}

void PurchasePropsLayer::purchaseBtnTouchUpInside(Ref* sender, Control::EventType) {
    if (sender) CommonUtils::playClickSound();
    const UnitPrice unit = refreshCurrency();
    const int count = quantity();
    // The total stays 64 bits wide until canPay has accepted it; only then is it narrowed to int
    // for the charge.
    const int64_t total = shopTotal(unit.amount, count);
    // Tested ahead of payThenGive so that a short balance leads to the popup, while a purchase
    // refused later simply ends.
    if (!canPay(Props::numOfProps(unit.currency), total)) {
        openCurrencyPopup(unit.currency, total);
        return;
    }
    // An item that cannot be given (a refused store write, a count at its limit) costs nothing.
    const bool bought = payThenGive(unit.currency, static_cast<int>(total),
                                    [&] { return Props::changeNumOfProps(propsType, count, true); });
    if (!bought) return;
    const Size button = purchaseButton->getContentSize();
    GetProps::popShow(propsType, static_cast<unsigned>(count), Vec2(button.width / 2, button.height), purchaseButton);
}

void PurchasePropsLayer::openCurrencyPopup(PropsType currency, int64_t total) {
    Node* parent = getParent();
    if (!parent) return;
    VideoCurrencyLayer* popup = nullptr;
    // The popup is added beside this shop, not inside it, because the shop hides itself next.
    if (currency == Diamond) {
        popup = createAutoreleased<PurchaseDiamondLayer>();
    } else {
        popup = createAutoreleased<PurchaseCoinLayer>();
    }
    if (!popup) return;
    // The shop stays alive for the retry even if its opener drops it meanwhile.
    RefPtr<PurchasePropsLayer> self(this);
    // The captured total only decides whether to retry; the click handler works out the price
    // again.
    popup->closeCallback = [self, currency, total] { self->retryAfterCurrencyPopup(currency, total); };
    parent->addChild(popup);
    setVisible(false);
    LocalLanguage* texts = LocalLanguage::getInstance();
    CommonUtils::showMsg(currency == Diamond ? texts->localizedString("DiamondLess") : texts->localizedString("CoinLess"),
                         1.5f);
}

void PurchasePropsLayer::retryAfterCurrencyPopup(PropsType currency, int64_t total) {
    if (!getParent()) return;   // closed by its opener meanwhile
    setVisible(true);
    // Without this test a player who closes the popup with too little would get it again at once,
    // since the click handler opens it whenever the balance is short.
    if (canPay(Props::numOfProps(currency), total)) purchaseBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
}
