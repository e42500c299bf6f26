/*
 * Builds a popup with one cell for each offer and carries out a trade when a cell's price button
 * is tapped. offerAt turns a cell index into an exchange type and a role, and termsOf asks the
 * price model for that type's cost and yield. Drawing and trading both go through this pair, so
 * the amount shown and the amount charged come from one source. The grid goes into the scroll view
 * before the touch listeners are attached, because they need the view. A trade pays first, then
 * gives, and pays back if the gain is refused.
 */
#include "screens/ExchangeFishLayer.h"

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "model/GetProps.h"
#include "model/Props.h"
#include "model/Role.h"
#include "ui/CountBadge.h"
#include "ui/SpriteButtonTouch.h"

using namespace engine;

namespace {
const Rect kCellCapInsets(24, 10, 2, 1);
const Size kPriceSize(195, 71);
const Rect kPriceCapInsets(12, 35, 1, 1);
constexpr float kPriceY = 48;
// Comes to (280 + 81) / 2 = 180.5, halfway between y = 81 and the top of the cell.
constexpr float kPictureY = (ExchangeFishLayer::kCellHeight + 81) / 2;
constexpr float kPriceFontSize = 36;
constexpr float kPriceGap = 10;
// kGap is (714 - 660) / 4 = 13.5, so the view is 641 - 27 = 614 points high.
const Size kViewSize(714, 641 - 2 * ExchangeFishLayer::kGap);
// Three rows take 840 points and six gaps 81, together 921: one gap below the bottom row, one
// above the top row and two between neighbouring rows. The cell positions in init rely on the same
// split.
const Size kGridSize(714, 6 * ExchangeFishLayer::kGap + 3 * ExchangeFishLayer::kCellHeight);

struct Terms {
    unsigned cost = 0;
    PropsType item = None;
    unsigned count = 0;
};

Terms termsOf(FishExchangeType type) {
    Terms terms;
    Price::fishExchange(type, &terms.cost, &terms.item, &terms.count);
    return terms;
}
}  // namespace

// The role matters just for FishToFragment; the coin and food offers carry DefaultRole as a filler
// that neither init nor trade reads.
ExchangeFishLayer::Offer ExchangeFishLayer::offerAt(int index) {
    if (index == 0) return {FishToCoin, DefaultRole};
    if (index == 1) return {FishToFood, DefaultRole};
    return {FishToFragment, static_cast<RoleType>(index)};
}

bool ExchangeFishLayer::init() {
    if (!PopupLayer::init(LocalLanguage::getInstance()->localizedString("FishExchange"), kHeight, true)) return false;
    Node* grid = Node::create();
    grid->setContentSize(kGridSize);
    for (int i = 0; i < kOfferCount; ++i) {
        const Offer offer = offerAt(i);
        const Terms terms = termsOf(offer.type);
        auto* cell = Scale9Sprite::createWithSpriteFrameName("window-convert-box.png", kCellCapInsets);
        cell->setPreferredSize(Size(kCellWidth, kCellHeight));
        // Columns count from the left and rows from the top, while y grows upwards, hence 2 minus
        // the row. Cell 0 is centred at (123.5, 767.5); cell 6 falls in column 0 of the last row,
        // at (123.5, 153.5).
        cell->setPosition(kGap + kCellWidth / 2 + (kGap + kCellWidth) * float(i % kColumns),
                          kGap + kCellHeight / 2 + (2 * kGap + kCellHeight) * float(2 - i / kColumns));
        cell->setName(format("Offer%d", i));
        grid->addChild(cell);

        // A fragment picture depends on the role, so terms.item is used just for coins and food.
        auto* picture = Sprite::createWithSpriteFrameName(offer.type == FishToFragment
                                                              ? Role::getRoleFragmentSpriteName(offer.role, Big)
                                                              : Props::getSpriteName(terms.item, Big));
        picture->setPosition(kCellWidth / 2, kPictureY);
        picture->setName("Picture");
        attachCountBadge(picture, terms.count);
        cell->addChild(picture);

        auto* price = Scale9Sprite::createWithSpriteFrameName("window-convert-btn.png", kPriceCapInsets);
        price->setPreferredSize(kPriceSize);
        price->setPosition(kCellWidth / 2, kPriceY);
        price->setName("Price");
        cell->addChild(price);
        auto* icon = Sprite::createWithSpriteFrameName("btn-harvest.png");
        auto* amount = Label::createWithSystemFont(std::to_string(terms.cost),
                                                   CommonUtils::getSystemFont(false, FontRegular), kPriceFontSize);
        amount->setName("Cost");
        const float textWidth = amount->getContentSize().width;
        // Centres icon, gap and number as one row. With a number 40 wide the icon's centre is 97.5
        // - 25 = 72.5, and the label starts 10 points after the icon's right edge; the row stays
        // centred whatever the icon's width.
        icon->setPosition(kPriceSize.width / 2 - (textWidth + kPriceGap) / 2, kPriceSize.height / 2);
        amount->setPosition(icon->getPositionX() + icon->getContentSize().width / 2 + textWidth / 2 + kPriceGap,
                            icon->getPositionY());
        price->addChild(icon);
        price->addChild(amount);
    }

    scrollView = ScrollView::create(kViewSize, grid);
    scrollView->setDirection(ScrollView::Direction::VERTICAL);
    scrollView->setContentSize(kGridSize);
    // The grid is 307 points taller than the view, so the start offset decides which rows are seen
    // first.
    scrollView->setContentOffset(scrollView->minContainerOffset(), false);
    scrollView->setPosition(7, kGap + 7);
    scrollView->setName("Grid");
    contentNode->addChild(scrollView);
    // The listeners after the view, so that each knows whether the grid moved during its touch.
    for (int i = 0; i < kOfferCount; ++i) {
        // Finds the button by the names given in the loop above; renaming a cell or its button
        // there must be matched here.
        Node* price = grid->getChildByName(format("Offer%d", i))->getChildByName("Price");
        listenAsSpriteButton(price, [this, i, price] { trade(i, price); }, scrollView);
    }
    return true;
}

// Looks the terms up again by index instead of keeping those from init, so the charge follows the
// price model at the moment of the tap.
void ExchangeFishLayer::trade(int index, Node* button) {
    const Offer offer = offerAt(index);
    const Terms terms = termsOf(offer.type);
    if (Props::numOfProps(Harvest) < int64_t(terms.cost)) {
        CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("FishLess"), 1.5f);
        return;
    }
    // The payment waits for the gain's synchronisation, so one upload carries the whole trade.
    if (!Props::changeNumOfProps(Harvest, -int(terms.cost), false)) return;
    const Vec2 top(button->getContentSize().width / 2, button->getContentSize().height);
    // The gain is asked to synchronise (true) where the payment was not, and its answer decides
    // between the refund below and the gain animation.
    const bool given = offer.type == FishToFragment ? Role::getInstance()->addRoleFragment(terms.count, offer.role, true)
                                                    : Props::changeNumOfProps(terms.item, int(terms.count), true);
    if (!given) {
        // Nothing for nothing: the harvest goes back.
        Props::changeNumOfProps(Harvest, int(terms.cost), true);
        return;
    }
    if (offer.type == FishToFragment) {
        GetProps::popFragmentShow(offer.role, terms.count, top, button);
    } else {
        GetProps::popShow(terms.item, terms.count, top, button, nullptr, false);
    }
}
