#pragma once
// Buying a batch of fry for coins: a stepper from 1 to the pond's capacity (starting at it) and a
// buy button with the price. A batch below the capacity is confirmed first. Short of coins it
// hides behind the free-coin popup and, once the coins suffice, tries the purchase again as a tap.
//
// Opening: construct, init, autorelease, and add it to the pond page.
#include "ui/PopupLayer.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
}
class QVControlStepper;

class FishingFryLayer : public PopupLayer {
public:
    static constexpr float kHeight = 511;

    using PopupLayer::init;
    bool init() override;

    void numStepperValueChanged(engine::Ref* sender, engine::Control::EventType controlEvent);
    // The buy button. TOUCH_UP_INSIDE is a tap (a click when there is a sender); any other event
    // buys without asking.
    void purchaseBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

    QVControlStepper* numStepper = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::Label* priceLabel = nullptr;

private:
    void openCoinPopup(int64_t cost);
    void buy(unsigned count, int64_t cost);

    engine::ControlButton* purchaseButton = nullptr;
};
