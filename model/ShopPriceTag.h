#pragma once
// What one item costs in the shop and how a price tag (currency picture beside its amount) sits
// on a buy button. Pure: the popups call these, tests call them directly.
#include <cstdint>

#include "engine/core/Geometry.h"
#include "model/PropsType.h"

struct ShopUnitPrice {
    PropsType currency = None;   // Diamond or Coin; None when the kind is not sold
    unsigned amount = 0;
};

// The diamond price when the kind has one, else its coin price.
ShopUnitPrice shopUnitPrice(PropsType type);

// "btn-dmd.png" for diamonds, else "btn-coin.png".
const char* currencyButtonPicture(PropsType currency);

// What `count` items cost, never overflowing.
inline int64_t shopTotal(unsigned unitAmount, int count) {
    return static_cast<int64_t>(unitAmount) * (count > 0 ? count : 0);
}

// Whether a held count pays a total (a damaged negative count pays nothing).
inline bool canPay(int held, int64_t total) { return static_cast<int64_t>(held) >= total; }

struct PriceTagPlacement {
    engine::Vec2 icon;    // centre of the currency picture
    engine::Vec2 label;   // centre of the amount
};

// Picture and amount centred together on a button, `gap` points apart, `raise` above its middle.
PriceTagPlacement placePriceTag(const engine::Size& button, float iconWidth, float labelWidth, float gap,
                                float raise);
