#pragma once
// The warning before a guest sign-in: progress is kept on this device only. Confirming signs in
// with the device id and goes on to the map; cancel closes the popup.
#include "ui/PopupLayer.h"

class GuestWarningLayer : public PopupLayer {
public:
    static constexpr float kHeight = 551;

    using PopupLayer::init;
    bool init() override;
    void confirmBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
};
