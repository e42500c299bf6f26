#pragma once
// The splash scene of every change between the map, a level and training. The opener constructs
// it, runs init, autoreleases it, sets `loader` and makes it the running scene; 0.1 s after its
// entry transition has finished the loader builds the next scene while the splash is on screen,
// and the splash gives way to it.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

class LoadingScene : public engine::Scene {
public:
    static constexpr float kLoadingDelay = 0.1f;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Runs the loader, then replaces this scene with `nextScene`. When no next scene was built the
    // splash stays and says so: replacing it with nothing would leave the player no screen at all.
    void doLoading(float dt);

    // Builds the next scene and stores it in `nextScene`.
    std::function<void()> loader;
    engine::RefPtr<engine::Scene> nextScene;
};
