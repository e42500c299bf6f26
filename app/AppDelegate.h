#pragma once
// The application object: the launch sequence (screen geometry, asset search paths, audio state,
// the shared sprite sheet, the first handshake, the first scene) and the moves to the background
// and back. It keeps no game state of its own; destroying it shuts the audio down.
#include <functional>

#include "engine/base/Application.h"

namespace engine {
class Scene;
}

class AppDelegate : public engine::Application {
public:
    // What the application asks of the server link. Tests put recorders in its place to see when
    // each is asked.
    struct ServerLink {
        std::function<void()> handshake;
        std::function<void()> disconnect;
        std::function<bool()> isPassportChose;
    };
    // The real server link.
    static ServerLink defaultServerLink();

    explicit AppDelegate(ServerLink server = defaultServerLink());
    ~AppDelegate() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The name of the event sent on the way to the background (the task and achievement models
    // save on it).
    static constexpr const char* kEnterBackgroundEvent = "ApplicationEnterBackground";

private:
    // The map through the loading scene once a login kind was chosen, else the login scene.
    engine::Scene* firstScene() const;

    ServerLink _server;
};
