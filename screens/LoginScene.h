#pragma once
// The first-run scene: the player signs in through WeChat or as a guest. A WeChat sign-in waits for
// the platform's answer under the network mask for at most 10 s (a later answer is still handled);
// its identity is stored and logged in, and the map replaces this scene once a player id is known.
// The guest button opens GuestWarningLayer, whose confirmation signs in with the device id.
#include <string>

#include "common/QVLoginWrapper.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"

class LoginScene : public engine::Scene, public QVLoginWrapperDelegate {
public:
    static constexpr int kWechatButtonTag = 2;
    static constexpr int kGuestButtonTag = 3;
    static constexpr const char* kLoginWait = "LoginWait";
    static constexpr float kLoginWaitSeconds = 10;

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    bool init() override;

    void loginSucceed(const char* type, const char* account, const char* nickname, const char* imageUrl) override;
    void loginFailed() override;
    void loginCancelled() override;

    void loginBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    // Shows the network mask and gives the platform 10 s to answer.
    void loginSchedule();

    // Drops the login's pictures; the map does it when it is built.
    static void clearCache();
    // Replaces the running scene with a new map while a login scene is the running scene.
    static void openMapOverLogin();

private:
    void endWait(const char* message);
};
