#pragma once
// The panel that opens every level and training game: over a dimmed screen it announces the goal,
// flies the goal's icons to their places in the top bar and then hands over to the start of play.
// It swallows every touch while it shows and removes itself when done.
#include <functional>

#include "engine/scene/Scene.h"

namespace engine {
class FiniteTimeAction;
}

class GameScene;

class TargetLayer : public engine::LayerColor {
public:
    // Null when the panel cannot be built. `startCallback` may be empty; it runs once, just before
    // the panel leaves its parent.
    static TargetLayer* create(GameScene* scene, std::function<void()> startCallback);
    bool init() override;

    GameScene* gameScene = nullptr;   // not owned: the scene owns the panel
    std::function<void()> startCallback;

private:
    void showTargets(engine::Node* background, engine::Node* title);
    void showScore(engine::Node* background, engine::Node* title);
    void showTraining(engine::Node* background, engine::Node* title);
    // The last step of every sequence: the top bar's goal shown again, the callback, the removal.
    engine::FiniteTimeAction* finish(std::function<void()> showGoal);
};
