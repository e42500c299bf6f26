/*
 * Supplies the diamond texts and a fixed amount to the video currency popup, and reports the
 * recharge present from its rewardGranted override.
 */
#include "model/PurchaseDiamondLayer.h"

#include "common/LocalLanguage.h"
#include "model/Present.h"

bool PurchaseDiamondLayer::init() {
    LocalLanguage* texts = LocalLanguage::getInstance();
    return initWithTexts(texts->localizedString("PurchaseDiamond"), texts->localizedString("FreeDmdByVideo"));
}

VideoCurrencyLayer::VideoOffer PurchaseDiamondLayer::offer() const {
    return {VideoDiamonds, Diamond, kDiamondsPerVideo};
}

void PurchaseDiamondLayer::rewardGranted() { Present::report(RechargePresent); }
