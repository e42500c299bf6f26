#pragma once
// The question before a harvest with fewer than six feeds; confirm harvests at once.
#include "screens/PondWarningLayer.h"

class FishingHarvestWarningLayer : public PondWarningLayer {
public:
    bool init() override;
    // Harvests through the pond page it stands on.
    void confirmBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent) override;
};
