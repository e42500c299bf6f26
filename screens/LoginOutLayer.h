#pragma once
// The account popup of the map's extension panel: the player's picture, nickname and login kind,
// and the log-out. A log-out clears the stored identity and returns to the login scene; while
// changes still wait for the server it first asks (LoginOutConfirmLayer), hiding itself until that
// popup closes.
#include "engine/core/Ref.h"
#include "ui/PopupLayer.h"

class LoginOutLayer : public PopupLayer {
public:
    static constexpr float kHeight = 531;

    using PopupLayer::init;
    bool init() override;
    void loginOutBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);

    // The localized key naming a login kind ("LoginedGuest" for any kind it does not know).
    static const char* passportTypeKey(int passportType);
    // Clears the identity under the network mask (already up or not) and, while `owner` lives,
    // replaces the running scene with a new login scene.
    static void logOut(engine::AliveToken owner);
};
