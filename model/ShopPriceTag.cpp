/*
 * Chooses the currency an item is sold in and works out where icon and amount sit on the button.
 */
#include "model/ShopPriceTag.h"

#include "model/Props.h"

ShopUnitPrice shopUnitPrice(PropsType type) {
    // Both start at 0, which stands for no price in that currency.
    unsigned coins = 0, diamonds = 0;
    Props::price(type, &coins, &diamonds);
    if (diamonds != 0) return {Diamond, diamonds};
    if (coins != 0) return {Coin, coins};
    return {};
}

const char* currencyButtonPicture(PropsType currency) {
    return currency == Diamond ? "btn-dmd.png" : "btn-coin.png";
}

PriceTagPlacement placePriceTag(const engine::Size& button, float iconWidth, float labelWidth, float gap,
                                float raise) {
    PriceTagPlacement placement;
    // With a button 220 wide, icon 40, label 60 and gap 10, the icon's centre is 110 - 35 = 75 and
    // the label's 75 + 20 + 30 + 10 = 135. The pair spans 55 .. 165, centred on 110.
    placement.icon = engine::Vec2(button.width / 2 - (labelWidth + gap) / 2, button.height / 2 + raise);
    placement.label = engine::Vec2(placement.icon.x + iconWidth / 2 + labelWidth / 2 + gap, placement.icon.y);
    return placement;
}
