#pragma once
// The question before buying fewer fry than the pond takes; confirm buys at once.
#include "screens/PondWarningLayer.h"

class FishingFryWarningLayer : public PondWarningLayer {
public:
    // Null when the popup cannot be built.
    static FishingFryWarningLayer* create(int count);
    bool init() override;
    // Buys through the fry popup it stands on.
    void confirmBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent) override;

    int count = 0;
};
