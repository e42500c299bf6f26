/*
 * Builds a popup that shows which item is short and by how much, and offers one button whose
 * effect depends on the item. The factory stores the item, role and count first, because the build
 * reads all three to choose the title, picture and button text. On a tap, fragments take the
 * normal close path, while any other kind removes the popup and, for coins or diamonds, puts a
 * currency popup in its place.
 */
#include "screens/RoleUpgradeLimitLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "model/Props.h"
#include "model/PurchaseCoinLayer.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/Role.h"
#include "ui/WindowButtons.h"

using namespace engine;

namespace {
const Vec2 kPanelCentre(364, 292);
const Size kPanelSize(235, 215);
const Rect kPanelCapInsets(14, 14, 2, 2);
constexpr float kLineFontSize = 30;
const Color4B kLineColour(51, 51, 51, 255);
constexpr float kLineGap = 20;
constexpr float kPanelRaiseExtra = 10;
const Vec2 kButtonPosition(364, 77);

// Other kinds get an empty key, which init takes as a sign to leave the title blank instead of
// looking it up.
const char* titleKey(PropsType type) {
    switch (type) {
    case Coin: return "ConditionCoinLess";
    case Diamond: return "ConditionDmdLess";
    case Fragment: return "ConditionFragmentLess";
    default: return "";
    }
}
}  // namespace

RoleUpgradeLimitLayer* RoleUpgradeLimitLayer::create(PropsType propsType, RoleType roleType, int lackCount) {
    auto* layer = new RoleUpgradeLimitLayer();
    layer->propsType = propsType;
    layer->roleType = roleType;
    layer->lackCount = lackCount;
    if (!layer->init()) {
        // The layer has not been handed to the autorelease pool yet, so it is deleted directly.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool RoleUpgradeLimitLayer::init() {
    LocalLanguage* texts = LocalLanguage::getInstance();
    const std::string title = *titleKey(propsType) ? texts->localizedString(titleKey(propsType)) : "";
    if (!PopupLayer::init(title, kHeight, true)) return false;

    auto* panel = Scale9Sprite::createWithSpriteFrameName("window-buy-bg.png", kPanelCapInsets);
    panel->setPreferredSize(kPanelSize);
    panel->setName("Panel");
    contentNode->addChild(panel);
    const std::string picture = propsType == Fragment ? Role::getRoleFragmentSpriteName(roleType, Big)
                                                      : Props::getSpriteName(propsType, Big);
    auto* item = Sprite::createWithSpriteFrameName(picture);
    item->setPosition(kPanelSize.width / 2, kPanelSize.height / 2);
    item->setName("Picture");
    panel->addChild(item);

    auto* line = Label::createWithSystemFont(texts->localizedFormat("PoorNum", {int64_t{lackCount}}),
                                             CommonUtils::getSystemFont(false, FontRegular), kLineFontSize);
    line->setTextColor(kLineColour);
    line->setName("Line");
    const float lineHeight = line->getContentSize().height;
    panel->setPosition(kPanelCentre.x, kPanelCentre.y + lineHeight / 2 + kPanelRaiseExtra);
    line->setPosition(panel->getPositionX(), panel->getPositionY() - kPanelSize.height / 2 - lineHeight / 2 - kLineGap);
    contentNode->addChild(line);

    ControlButton* button =
        makeTitledButton("btn-g-l.png", texts->localizedString(propsType == Fragment ? "IKnow" : "PurchaseNow"));
    button->setPosition(kButtonPosition);
    button->addTargetWithActionForControlEvents(this, &RoleUpgradeLimitLayer::purchaseBtnTouchUpInside,
                                                Control::EventType::TOUCH_UP_INSIDE);
    button->setName("Purchase");
    contentNode->addChild(button);
    return true;
}

void RoleUpgradeLimitLayer::purchaseBtnTouchUpInside(Ref* sender, Control::EventType controlEvent) {
    // Fragments have no purchase popup to lead to, so the button acts as a close button and the
    // close callback does run.
    if (propsType == Fragment) {
        closeBtnTouchUpInside(sender, controlEvent);
        return;
    }
    CommonUtils::playClickSound();
    // Fetched before the removal below, after which the popup no longer has a parent to add to.
    Node* parent = getParent();
    PopupLayer* currency = nullptr;
    if (propsType == Coin) currency = createAutoreleased<PurchaseCoinLayer>();
    if (propsType == Diamond) currency = createAutoreleased<PurchaseDiamondLayer>();
    // For a kind other than coins or diamonds the pointer is still null, and the popup just goes
    // away.
    if (currency && parent) parent->addChild(currency);
    // Replaced, not closed: the close callback is not run.
    removeFromParent();
}
