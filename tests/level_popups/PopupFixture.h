#pragma once
// The in-level popups' tests: a small level played headless on the virtual clock, the platform's
// video, ad and share calls recorded, and ways to press the popups' buttons as a finger would.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "level/scene/GameScene.h"
#include "tests/support/LevelSceneFixture.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/RecordingBridge.h"

class PopupTest : public LevelSceneTest {
protected:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override;
    void TearDown() override;

    // A level of colour letters R G B Y (top row first) with 20 moves collecting 50 red fish,
    // unless `properties` replaces one of those (an empty value leaves it out). Cells 3 and 2 swapped line up the bottom row.
    static std::string level(const Properties& properties = {});
    // The level opened at that index, its start panel gone and its board settled.
    GameScene* openIdle(const Properties& properties = {}, int levelIndex = 0);

    // The last child of that type on the running scene.
    template <class T>
    T* popup() const {
        T* found = nullptr;
        for (engine::Node* child : scene()->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) found = typed;
        return found;
    }
    template <class T>
    int count() const {
        int n = 0;
        for (engine::Node* child : scene()->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }
    void pressPause() { press(scene(), "//Pause"); }

    void setVideoReady(bool ready);
    // The platform reports the last video shown as watched to the end.
    static void videoWatched();
    size_t bridgeCalls(const std::string& method) const;
    int effectPlays(const std::string& name) const;
    // The text of the message on screen, "" when none.
    std::string messageText() const;

    testing_support::RecordingAudio audio;
    std::unique_ptr<testing_support::RecordingBridge> bridge;
};
