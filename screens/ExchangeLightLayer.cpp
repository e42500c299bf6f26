/*
 * Lists the offers that turn light into coins or role fragments and runs a trade when a convert
 * button is tapped. offerAt gathers all the terms of an offer in one small value, which addOffer
 * uses to draw the box and then copies into the button's touch handler, so a tap trades on the
 * terms that were drawn. The scroll view has to exist before the boxes are added, since each
 * button's listener is given it. The trade takes the light first and returns it if the gain is
 * refused.
 */
#include "screens/ExchangeLightLayer.h"

#include <string>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/base/EventListener.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "model/GetProps.h"
#include "model/Price.h"
#include "model/Props.h"
#include "model/Role.h"
#include "ui/CountBadge.h"
#include "ui/SpriteButtonTouch.h"

using namespace engine;

namespace {

constexpr float kListWidth = 714;
// Two rows of 280 and four gaps of 13.5 make 614: one gap at the bottom, two between the rows, one
// at the top.
constexpr float kListHeight = 4 * ExchangeLightLayer::kGap + 2 * ExchangeLightLayer::kBoxHeight;
const Rect kBoxInsets(24, 10, 2, 1);
const Vec2 kPictureCentre(110, 180.5f);
const Size kButtonSize(195, 71);
const Rect kButtonInsets(12, 35, 1, 1);
const Vec2 kButtonCentre(110, 48);
constexpr float kCostGap = 10;
constexpr float kFontSize = 36;
constexpr float kLessSeconds = 1.5f;

// What offer k trades: light into coins, or into the fragments of the role numbered k + 1.
struct Offer {
    unsigned cost = 0;
    PropsType kind = Coin;
    unsigned count = 0;
    // DefaultRole marks the coin offer; trade and addOffer both branch on it to choose between an
    // item and a fragment.
    RoleType role = DefaultRole;
};

Offer offerAt(int k) {
    Offer offer;
    Price::lightExchange(k == 0 ? LightToCoin : LightToFragment, &offer.cost, &offer.kind, &offer.count);
    // Offers 1 to 5 stand for roles 2 to 6. Offer 0 keeps DefaultRole, and a fragment offer given
    // that value would be treated as an item.
    if (k > 0) offer.role = static_cast<RoleType>(k + 1);
    return offer;
}

// Works on the offer it is handed and touches no layer state, so the popup itself need not be
// captured by the button's handler.
void trade(const Offer& offer, Node* button) {
    // The cost is cast to int to keep the comparison signed; an unsigned comparison would turn a
    // negative count into a huge one.
    if (Props::numOfProps(Light) < static_cast<int>(offer.cost)) {
        CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("LightLess"), kLessSeconds);
        return;
    }
    // Taken without synchronising (false); the gain or the refund that follows passes true. If the
    // payment itself is refused, nothing has changed and there is nothing to undo.
    if (!Props::changeNumOfProps(Light, -static_cast<int>(offer.cost), false)) return;
    const bool given = offer.role == DefaultRole
                           ? Props::changeNumOfProps(offer.kind, static_cast<int>(offer.count), true)
                           : Role::getInstance()->addRoleFragment(offer.count, offer.role, true);
    if (!given) {
        // Nothing for nothing: the light goes back.
        Props::changeNumOfProps(Light, static_cast<int>(offer.cost), true);
        return;
    }
    // The pop rises from the middle of the button's top edge.
    const Vec2 top(button->getContentSize().width / 2, button->getContentSize().height);
    if (offer.role == DefaultRole) {
        GetProps::popShow(offer.kind, offer.count, top, button);
    } else {
        GetProps::popFragmentShow(offer.role, offer.count, top, button);
    }
}

// The light icon and the cost in one row at the button's middle.
void addCost(Scale9Sprite* button, unsigned cost) {
    Sprite* icon = Sprite::createWithSpriteFrameName("btn-light.png");
    Label* label = Label::createWithSystemFont(std::to_string(cost), CommonUtils::getSystemFont(false, FontRegular),
                                               kFontSize);
    label->setTextColor(Color4B::WHITE);
    label->setName("Cost");
    const float costWidth = label->getContentSize().width;
    const float y = kButtonSize.height / 2;
    // Shifts the icon left by half of the label and gap, so the whole row is centred on the
    // button. A label 50 wide puts the icon's centre at 97.5 - 30 = 67.5.
    icon->setPosition(kButtonSize.width / 2 - (costWidth + kCostGap) / 2, y);
    label->setPosition(icon->getPositionX() + icon->getContentSize().width / 2 + costWidth / 2 + kCostGap, y);
    button->addChild(icon);
    button->addChild(label);
}

}  // namespace

bool ExchangeLightLayer::init() {
    if (!PopupLayer::init(LocalLanguage::getInstance()->localizedString("LightExchange"), kHeight, true)) return false;
    Layer* list = Layer::create();
    list->setContentSize(Size(kListWidth, kListHeight));
    // View and content have the same size, 714 by 614, so all the boxes fit without scrolling; a
    // further row would need a larger kListHeight for the content.
    offerScroll = ScrollView::create(Size(kListWidth, kListHeight), list);
    offerScroll->setDirection(ScrollView::Direction::VERTICAL);
    offerScroll->setContentSize(Size(kListWidth, kListHeight));
    offerScroll->setContentOffset(offerScroll->minContainerOffset(), false);
    offerScroll->setPosition(7, kGap + 7);
    offerScroll->setName("Offers");
    contentNode->addChild(offerScroll);
    // Runs after offerScroll is set, because addOffer passes it to the listeners.
    for (int k = 0; k < kOfferCount; ++k) addOffer(list, k);
    return true;
}

// Builds box k from the bottom up: picture with its count badge, convert button with the cost,
// then the touch handling on the finished button.
void ExchangeLightLayer::addOffer(Node* list, int k) {
    const Offer offer = offerAt(k);
    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrameName("window-convert-box.png", kBoxInsets);
    box->setPreferredSize(Size(kBoxWidth, kBoxHeight));
    // Row 0 is the upper one, hence 1 - k / 3. Offer 0 is centred at (123.5, 460.5) and offer 5 at
    // (590.5, 153.5), whose right edge at 700.5 leaves one gap of 13.5 to the list's edge.
    box->setPosition(kGap + kBoxWidth / 2 + (kGap + kBoxWidth) * static_cast<float>(k % 3),
                     kGap + kBoxHeight / 2 + (2 * kGap + kBoxHeight) * static_cast<float>(1 - k / 3));
    box->setName(format("Offer%d", k));
    list->addChild(box);

    const std::string picture = offer.role == DefaultRole ? Props::getSpriteName(offer.kind, Big)
                                                          : Role::getRoleFragmentSpriteName(offer.role, Big);
    Sprite* sprite = Sprite::createWithSpriteFrameName(picture);
    sprite->setPosition(kPictureCentre);
    sprite->setName("Picture");
    box->addChild(sprite);
    attachCountBadge(sprite, offer.count);

    Scale9Sprite* button = Scale9Sprite::createWithSpriteFrameName("window-convert-btn.png", kButtonInsets);
    button->setPreferredSize(kButtonSize);
    button->setPosition(kButtonCentre);
    button->setName("Convert");
    box->addChild(button);
    addCost(button, offer.cost);
    // The handler copies the offer, since the local one is gone when addOffer returns. The button
    // is held as a plain pointer and must outlive its listener.
    EventListenerTouchOneByOne* listener = listenAsSpriteButton(button, [offer, button] { trade(offer, button); },
                                                                offerScroll);
    // The convert buttons swell a little less than the list buttons when pressed.
    listener->onTouchBegan = [button, began = listener->onTouchBegan](Touch* touch, Event* event) {
        if (!began(touch, event)) return false;
        button->stopAllActions();
        button->runAction(ScaleTo::create(kSpriteButtonScaleSeconds, kConvertPressedScale));
        return true;
    };
}
