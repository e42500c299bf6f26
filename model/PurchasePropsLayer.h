#pragma once
// The item shop: one kind of item for coins or diamonds, with a quantity stepper (1 to 100) and a
// buy button showing the total. Short of currency it opens the free-currency popup over its own
// parent, hides itself, and when that popup closes shows itself again and buys by itself if the
// balance now pays. After a purchase it stays open so that more can be bought.
#include <cstdint>

#include "model/PropsType.h"
#include "ui/PopupLayer.h"

namespace engine {
class ControlButton;
class Label;
class Scale9Sprite;
class Sprite;
}
class QVControlStepper;

class PurchasePropsLayer : public PopupLayer {
public:
    static constexpr float kHeight = 511;
    static constexpr int kMinimumCount = 1;
    static constexpr int kMaximumCount = 100;

    // Null when the kind has no shop price or the popup cannot be built. `count` is the quantity
    // the stepper starts at, kept within 1 to 100.
    static PurchasePropsLayer* create(PropsType type, int count);
    using PopupLayer::init;
    bool init(PropsType type, int count);

    void numStepperValueChanged(engine::Ref* sender, engine::Control::EventType controlEvent);
    // The buy button's handler; the retry after a currency popup calls it without a sender, and
    // then no click sounds.
    void purchaseBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

    PropsType propsType = None;
    int propsNum = 1;
    engine::Scale9Sprite* propsBg = nullptr;
    QVControlStepper* numStepper = nullptr;
    engine::Sprite* currencyIcon = nullptr;
    engine::Label* priceLabel = nullptr;

private:
    // The stepper's quantity as a whole number.
    int quantity() const;
    // Sets the currency picture of the unit price and answers the price.
    struct UnitPrice { PropsType currency; unsigned amount; };
    UnitPrice refreshCurrency();
    void openCurrencyPopup(PropsType currency, int64_t total);
    void retryAfterCurrencyPopup(PropsType currency, int64_t total);

    engine::ControlButton* purchaseButton = nullptr;
};
