#pragma once
// Free diamonds: 30 for every rewarded video watched to the end, each also counted towards the
// recharge present while the presents run.
#include "model/VideoCurrencyLayer.h"

class PurchaseDiamondLayer : public VideoCurrencyLayer {
public:
    static constexpr unsigned kDiamondsPerVideo = 30;

    bool init() override;

protected:
    VideoOffer offer() const override;
    void rewardGranted() override;
};
