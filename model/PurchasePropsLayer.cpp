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
#include "model/ShopPriceTag.h"
#include "ui/QVControlStepper.h"

using namespace engine;

namespace {
const Vec2 kFramePosition(160, 272);
const Size kFrameSize(235, 215);
const Rect kFrameCapInsets(14, 14, 2, 2);
constexpr float kNameFontSize = 36;
const Color4B kNameColour(51, 51, 51, 255);
constexpr float kIntroFontSize = 30;
const Color4B kIntroColour(102, 102, 102, 255);
constexpr float kIntroWidth = 380;
constexpr float kTextFromFrame = 25;
constexpr float kIntroBelowName = 30;
const Vec2 kStepperPosition(160, 77);
const Size kStepperBarSize(220, 56);
const Rect kStepperBarCapInsets(9, 9, 2, 2);
constexpr float kValueFontSize = 36;
const Size kButtonSize(220, 80);
const Rect kButtonCapInsets(14, 39, 2, 2);
constexpr float kPriceFontSize = 36;
constexpr float kPriceTagGap = 10;
constexpr float kPriceTagRaise = 2;

Label* makeLabel(const std::string& text, float size) {
    return Label::createWithSystemFont(text, CommonUtils::getSystemFont(false, FontRegular), size);
}
}  // namespace

PurchasePropsLayer* PurchasePropsLayer::create(PropsType type, int count) {
    return createAutoreleased<PurchasePropsLayer>(type, count);
}

bool PurchasePropsLayer::init(PropsType type, int count) {
    // A kind without a shop price would be given away.
    if (shopUnitPrice(type).amount == 0) return false;
    if (!PopupLayer::init(LocalLanguage::getInstance()->localizedString("Purchase"), kHeight, true)) return false;
    propsType = type;
    propsNum = count;

    propsBg = Scale9Sprite::createWithSpriteFrameName("window-buy-bg.png", kFrameCapInsets);
    propsBg->setPreferredSize(kFrameSize);
    propsBg->setPosition(kFramePosition);
    contentNode->addChild(propsBg);
    auto* picture = Sprite::createWithSpriteFrameName(Props::getSpriteName(type, Big));
    picture->setPosition(kFrameSize.width / 2, kFrameSize.height / 2);
    propsBg->addChild(picture);

    Label* name = makeLabel(Props::getName(type), kNameFontSize);
    name->setTextColor(kNameColour);
    name->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    name->setPosition(kFramePosition.x + kFrameSize.width / 2 + kTextFromFrame, kFramePosition.y + kFrameSize.height / 4);
    name->setName("Name");
    contentNode->addChild(name);

    Label* intro = makeLabel(Props::getIntro(type), kIntroFontSize);
    intro->setTextColor(kIntroColour);
    intro->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    intro->setHorizontalAlignment(TextHAlignment::LEFT);
    intro->setWidth(kIntroWidth);
    intro->setPosition(name->getPositionX(), name->getPositionY() - kIntroBelowName);
    intro->setName("Intro");
    contentNode->addChild(intro);

    auto* bar = Scale9Sprite::createWithSpriteFrameName("window-buy-bar.png", kStepperBarCapInsets);
    bar->setPreferredSize(kStepperBarSize);
    numStepper = QVControlStepper::create(Sprite::createWithSpriteFrameName("window-buy-subtract.png"),
                                          Sprite::createWithSpriteFrameName("window-buy-add.png"),
                                          makeLabel("0", kValueFontSize), bar, 0);
    if (!numStepper) return false;
    numStepper->setMinimumValue(kMinimumCount);
    numStepper->setMaximumValue(kMaximumCount);
    numStepper->setValue(count);
    numStepper->setPosition(kStepperPosition);
    numStepper->setName("Stepper");
    contentNode->addChild(numStepper);

    purchaseButton = ControlButton::create(Scale9Sprite::createWithSpriteFrameName("btn-g-l.png", kButtonCapInsets));
    purchaseButton->setPreferredSize(kButtonSize);
    purchaseButton->setPosition((kContentWidth + 2 * kStepperPosition.x) / 2, kStepperPosition.y);
    purchaseButton->addTargetWithActionForControlEvents(this, &PurchasePropsLayer::purchaseBtnTouchUpInside,
                                                        Control::EventType::TOUCH_UP_INSIDE);
    purchaseButton->setName("Purchase");
    contentNode->addChild(purchaseButton);
    currencyIcon = Sprite::createWithSpriteFrameName("btn-dmd.png");
    purchaseButton->addChild(currencyIcon);
    priceLabel = makeLabel("0", kPriceFontSize);
    purchaseButton->addChild(priceLabel);

    // Hooked up last, so the one event below is the only one that fills in the price.
    numStepper->addTargetWithActionForControlEvents(this, &PurchasePropsLayer::numStepperValueChanged,
                                                    Control::EventType::VALUE_CHANGED);
    numStepper->sendActionsForControlEvents(Control::EventType::VALUE_CHANGED);
    return true;
}

int PurchasePropsLayer::quantity() const { return static_cast<int>(numStepper->getValue()); }

PurchasePropsLayer::UnitPrice PurchasePropsLayer::refreshCurrency() {
    const ShopUnitPrice unit = shopUnitPrice(propsType);
    currencyIcon->setSpriteFrame(currencyButtonPicture(unit.currency));
    return {unit.currency, unit.amount};
}

void PurchasePropsLayer::numStepperValueChanged(Ref*, Control::EventType) {
    const UnitPrice unit = refreshCurrency();
    priceLabel->setString(std::to_string(shopTotal(unit.amount, quantity())));
    const PriceTagPlacement tag =
        placePriceTag(purchaseButton->getContentSize(), currencyIcon->getContentSize().width,
                      priceLabel->getContentSize().width, kPriceTagGap, kPriceTagRaise);
    currencyIcon->setPosition(tag.icon);
    priceLabel->setPosition(tag.label);
}

void PurchasePropsLayer::purchaseBtnTouchUpInside(Ref* sender, Control::EventType) {
    if (sender) CommonUtils::playClickSound();
    const UnitPrice unit = refreshCurrency();
    const int count = quantity();
    const int64_t total = shopTotal(unit.amount, count);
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
    if (currency == Diamond) {
        popup = createAutoreleased<PurchaseDiamondLayer>();
    } else {
        popup = createAutoreleased<PurchaseCoinLayer>();
    }
    if (!popup) return;
    // The shop stays alive for the retry even if its opener drops it meanwhile.
    RefPtr<PurchasePropsLayer> self(this);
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
    if (canPay(Props::numOfProps(currency), total)) purchaseBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
}
