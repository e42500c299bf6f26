#pragma once
// Asked before a log-out while changes still wait for the server: upload them first ("SyncNow"),
// which logs out only once the server took them, or log out at once and drop them. Its close
// brings back the account popup (its closeCallback).
#include "ui/PopupLayer.h"

class LoginOutConfirmLayer : public PopupLayer {
public:
    static constexpr float kHeight = 531;

    using PopupLayer::init;
    bool init() override;
    void syncInfoBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void confirmBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
};
