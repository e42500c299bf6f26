#pragma once
// Win popup scene tests: a small collect level (scores 100, 200, 300) played headless on the
// virtual clock, fresh player models and ranking cache, the platform's share recorded, and the
// popup opened over the settled board as bonus time opens it.
#include <memory>
#include <string>

#include "level/popups/SuccessfulLayer.h"
#include "level/scene/GameScene.h"
#include "tests/support/LevelSceneFixture.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/RecordingBridge.h"

class WinPopupTest : public LevelSceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The level of that index open with its board settled.
    GameScene* openSettled(int levelIndex);
    // The play ended with `score`: the popup built over the level and added to it.
    SuccessfulLayer* win(int levelIndex, int score);
    // Levels 0 … count − 1 stored as passed with one star and 150 points, in one write.
    static void storePassed(int count);

    // The last child of that type on the running scene.
    template <class T>
    T* child() const {
        T* found = nullptr;
        for (engine::Node* node : scene()->getChildren())
            if (auto* typed = dynamic_cast<T*>(node)) found = typed;
        return found;
    }
    // The text of the label at a path below `root`; "" when there is none.
    std::string labelText(engine::Node* root, const std::string& path) const;

    testing_support::RecordingAudio audio;
    std::unique_ptr<testing_support::RecordingBridge> bridge;
};
