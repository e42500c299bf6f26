/*
 * Supplies the coin texts and the coin offer to the video currency popup, taking the amount from
 * the price list: 2000 + 0 = 2000 coins.
 */
#include "model/PurchaseCoinLayer.h"

#include "common/LocalLanguage.h"
#include "model/Price.h"

bool PurchaseCoinLayer::init() {
    LocalLanguage* texts = LocalLanguage::getInstance();
    return initWithTexts(texts->localizedString("PurchaseCoin"), texts->localizedString("FreeCoinByVideo"));
}

unsigned PurchaseCoinLayer::coinsPerVideo() {
    // Zeroed first, since an offer that does not exist writes nothing.
    unsigned coins = 0, bonusCoins = 0, diamondCost = 0;
    Price::coinExchange(FreeCoinByVideo, &coins, &bonusCoins, &diamondCost);
    return coins + bonusCoins;
}

VideoCurrencyLayer::VideoOffer PurchaseCoinLayer::offer() const { return {VideoCoins, Coin, coinsPerVideo()}; }
