#pragma once
// The layout the buying popups share (the item shop, the fry purchase): the item's panel with its
// name and intro beside it, and below them the quantity stepper and the buy button with a currency
// picture and the price. The popup fills in the price on the stepper's value-changed event.
#include <string>

namespace engine {
class ControlButton;
class Label;
class Node;
class Scale9Sprite;
class Sprite;
}
class QVControlStepper;

struct ShopItemTexts {
    std::string picture;   // sprite frame in the panel
    std::string name;
    std::string intro;
};

struct ShopBuyParts {
    QVControlStepper* stepper = nullptr;   // null when it could not be built
    engine::ControlButton* button = nullptr;
    engine::Sprite* currencyIcon = nullptr;
    engine::Label* priceLabel = nullptr;
};

// The 235 × 215 panel (child "Panel"), the name ("Name") and the intro ("Intro") in `content`.
engine::Scale9Sprite* addShopItemPanel(engine::Node* content, const ShopItemTexts& texts);
// The stepper ("Stepper") from `minimum` to `maximum` at `value` and the buy button ("Purchase")
// in `content`; the caller connects both.
ShopBuyParts addShopBuyParts(engine::Node* content, double minimum, double maximum, double value,
                             const std::string& currencyPicture);
// Writes `amount` on the buy button and centres the currency picture and the amount on it together.
void showShopPrice(const ShopBuyParts& parts, long long amount);
