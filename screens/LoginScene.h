#pragma once
// STAND-IN for the login scene: the real first-run scene (WeChat and guest sign-in with its warning
// popup) replaces this file. It keeps what start-up relies on: construction, init, the platform
// login delegate while on screen, and the guest sign-in that leads to the map.
#include "common/QVLoginWrapper.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"

class LoginScene : public engine::Scene, public QVLoginWrapperDelegate {
public:
    static constexpr int kGuestButtonTag = 3;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    void loginSucceed(const char* type, const char* account, const char* nickname, const char* imageUrl) override;
    void loginFailed() override;
    void loginCancelled() override;

    void loginBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);

private:
    // Replaces this scene with the map when it is still the running scene.
    void openMap();
};
