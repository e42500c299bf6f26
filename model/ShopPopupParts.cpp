/*
 * Builds the shared parts of a buying popup in three steps. addShopItemPanel lays out the picture,
 * name and intro, addShopBuyParts makes the stepper and the buy button, and showShopPrice writes
 * the amount and places the price tag. The last step needs the complete set of pointers from the
 * second, and it must run again whenever the amount changes, because the tag's position depends on
 * the width of the number.
 */
#include "model/ShopPopupParts.h"

#include "common/CommonUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "model/ShopPriceTag.h"
#include "ui/PopupLayer.h"
#include "ui/QVControlStepper.h"

using namespace engine;

namespace {
const Vec2 kFramePosition(160, 272);
const Size kFrameSize(235, 215);
// Cap insets give x, y, width and height of the middle that stretches; the 14 units before it keep
// their size, so the corners are not distorted.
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

Scale9Sprite* addShopItemPanel(Node* content, const ShopItemTexts& texts) {
    auto* panel = Scale9Sprite::createWithSpriteFrameName("window-buy-bg.png", kFrameCapInsets);
    panel->setPreferredSize(kFrameSize);
    panel->setPosition(kFramePosition);
    panel->setName("Panel");
    content->addChild(panel);
    auto* picture = Sprite::createWithSpriteFrameName(texts.picture);
    // Half the frame size centres the picture, since a child's position counts from its parent's
    // lower left corner.
    picture->setPosition(kFrameSize.width / 2, kFrameSize.height / 2);
    panel->addChild(picture);

    Label* name = makeLabel(texts.name, kNameFontSize);
    name->setTextColor(kNameColour);
    name->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // Starts 25 to the right of the frame's edge, at 160 + 117.5 + 25 = 302.5, and a quarter of
    // the frame height above its middle, at 272 + 53.75 = 325.75.
    name->setPosition(kFramePosition.x + kFrameSize.width / 2 + kTextFromFrame, kFramePosition.y + kFrameSize.height / 4);
    name->setName("Name");
    content->addChild(name);

    Label* intro = makeLabel(texts.intro, kIntroFontSize);
    intro->setTextColor(kIntroColour);
    // The name is anchored at its bottom and the intro at its top, so a taller name grows upwards
    // and an intro wrapped at 380 grows downwards, away from each other.
    intro->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    intro->setHorizontalAlignment(TextHAlignment::LEFT);
    intro->setWidth(kIntroWidth);
    intro->setPosition(name->getPositionX(), name->getPositionY() - kIntroBelowName);
    intro->setName("Intro");
    content->addChild(intro);
    return panel;
}

ShopBuyParts addShopBuyParts(Node* content, double minimum, double maximum, double value,
                             const std::string& currencyPicture) {
    ShopBuyParts parts;
    auto* bar = Scale9Sprite::createWithSpriteFrameName("window-buy-bar.png", kStepperBarCapInsets);
    bar->setPreferredSize(kStepperBarSize);
    parts.stepper = QVControlStepper::create(Sprite::createWithSpriteFrameName("window-buy-subtract.png"),
                                             Sprite::createWithSpriteFrameName("window-buy-add.png"),
                                             makeLabel("0", kValueFontSize), bar, 0);
    // The button, icon and label are still null here too, so a caller must check the stepper
    // before it uses the other parts or calls showShopPrice.
    if (!parts.stepper) return parts;
    parts.stepper->setMinimumValue(minimum);
    parts.stepper->setMaximumValue(maximum);
    parts.stepper->setValue(value);
    parts.stepper->setPosition(kStepperPosition);
    parts.stepper->setName("Stepper");
    content->addChild(parts.stepper);

    parts.button = ControlButton::create(Scale9Sprite::createWithSpriteFrameName("btn-g-l.png", kButtonCapInsets));
    parts.button->setPreferredSize(kButtonSize);
    // Midway between twice the stepper's centre, 320, and the content width: the button is centred
    // in the space the stepper's side leaves free.
    parts.button->setPosition((PopupLayer::kContentWidth + 2 * kStepperPosition.x) / 2, kStepperPosition.y);
    parts.button->setName("Purchase");
    content->addChild(parts.button);
    parts.currencyIcon = Sprite::createWithSpriteFrameName(currencyPicture);
    parts.button->addChild(parts.currencyIcon);
    // The icon and this label have no place on the button until showShopPrice sets one.
    parts.priceLabel = makeLabel("0", kPriceFontSize);
    parts.priceLabel->setName("Price");
    parts.button->addChild(parts.priceLabel);
    return parts;
}

void showShopPrice(const ShopBuyParts& parts, long long amount) {
    // The text goes in first, because the placement below measures the label's new width.
    parts.priceLabel->setString(std::to_string(amount));
    const PriceTagPlacement tag = placePriceTag(parts.button->getContentSize(), parts.currencyIcon->getContentSize().width,
                                                parts.priceLabel->getContentSize().width, kPriceTagGap, kPriceTagRaise);
    parts.currencyIcon->setPosition(tag.icon);
    parts.priceLabel->setPosition(tag.label);
}
