#pragma once
// Free coins: the video offer of the exchanges (coins plus bonus coins) for every rewarded video
// watched to the end.
#include "model/VideoCurrencyLayer.h"

class PurchaseCoinLayer : public VideoCurrencyLayer {
public:
    bool init() override;

    // Coins plus bonus coins of the free-coin video offer.
    static unsigned coinsPerVideo();

protected:
    VideoOffer offer() const override;
};
