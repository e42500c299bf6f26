// The lives shop's buttons, and the shops it opens when diamonds or an item are short.
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "model/GetProps.h"
#include "model/Life.h"
#include "model/LifeShopOffers.h"
#include "model/Props.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/PurchaseLifeLayer.h"
#include "model/PurchasePropsLayer.h"
#include "model/ShopPayment.h"

using namespace engine;

namespace {

// Compared unsigned as the shop always has; a damaged negative count is then refused by the charge.
bool holdsDiamonds(unsigned price) { return static_cast<unsigned>(Props::numOfProps(Diamond)) >= price; }
}  // namespace

void PurchaseLifeLayer::purchaseBtnTouchUpInside(Ref* sender, Control::EventType) {
    CommonUtils::playClickSound();
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    if (const auto window = lifeWindowOffer(tag)) {
        if (holdsDiamonds(window->diamonds)) {
            buyWindow(tag);
        } else {
            openDiamondShop(tag);
        }
        return;
    }
    const auto item = lifeItemOffer(tag);
    if (!item) return;
    const Size size = button->getContentSize();
    const Vec2 from = button->convertToWorldSpace(Vec2(size.width / 2, size.height));
    if (Props::numOfProps(item->item) == 0) {
        openItemShop(tag, from);
    } else {
        useItem(tag, from);
    }
}

bool PurchaseLifeLayer::buyWindow(int row) {
    const LifeWindowOffer offer = *lifeWindowOffer(row);
    const bool started = payThenGive(Diamond, static_cast<int>(offer.diamonds), [&] {
        const long end = Life::getNowTime() + offer.seconds;
        return row == InfiniteLivesTag ? Life::setInfiniteLivesTime(end, false)
                                       : Life::setFastFullLivesTime(end, false);
    });
    if (!started) return false;
    // Its "LifeChange" rebuilds the popup with the countdown and the purchase effect.
    Life::renewFullLives();
    return true;
}

void PurchaseLifeLayer::openDiamondShop(int row) {
    Node* parent = getParent();
    if (!parent) return;
    auto* shop = createAutoreleased<PurchaseDiamondLayer>();
    if (!shop) return;
    // The lives shop stays alive for the retry even if its opener drops it meanwhile.
    RefPtr<PurchaseLifeLayer> self(this);
    shop->closeCallback = [self, row] {
        if (self->showAgain() && holdsDiamonds(lifeWindowOffer(row)->diamonds)) self->buyWindow(row);
    };
    parent->addChild(shop);
    setVisible(false);
    CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("DiamondLess"), 1.5f);
}

bool PurchaseLifeLayer::useItem(int tag, const Vec2& from) {
    const LifeItemOffer offer = *lifeItemOffer(tag);
    if (!Props::changeNumOfProps(offer.item, -1, true)) return false;
    Life::addLife(offer.lives);
    GetProps::popShow("window-power-pic.png", static_cast<unsigned>(offer.lives), from, nullptr, nullptr, false);
    return true;
}

void PurchaseLifeLayer::openItemShop(int tag, const Vec2& from) {
    Node* parent = getParent();
    if (!parent) return;
    const PropsType item = lifeItemOffer(tag)->item;
    PurchasePropsLayer* shop = PurchasePropsLayer::create(item, 1);
    if (!shop) return;
    RefPtr<PurchaseLifeLayer> self(this);
    // An item bought there is used as soon as that shop closes.
    shop->closeCallback = [self, tag, item, from] {
        if (self->showAgain() && Props::numOfProps(item) != 0) self->useItem(tag, from);
    };
    parent->addChild(shop);
    setVisible(false);
}

bool PurchaseLifeLayer::showAgain() {
    if (!getParent()) return false;   // closed by its opener meanwhile
    setVisible(true);
    if (refreshWhenShown) {
        refreshWhenShown = false;
        scheduleOnce([this](float) { requestRefresh(); }, 0, kRefreshKey);
    }
    return true;
}
