#pragma once
// The fixture of the map's daily screens (lottery, sign-in, tasks, achievements): the harness with
// a known storage key, the source assets and string tables in English, fresh stores and player
// models, the server clock under the test's control, audio that records what plays, a stand-in
// platform video helper, and ways to read the messages and reward displays on screen.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "model/PropsType.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/RecordingBridge.h"

class FeatureScreenFixture : public HarnessTest {
public:
    static constexpr int64_t kDay = 86400;
    static constexpr int64_t kDayStart = 1800000000 / kDay * kDay;   // a UTC midnight

protected:
    void SetUp() override;
    void TearDown() override;

    // Constructs, initialises and adds a screen to the running scene, then lets its entry run.
    template <class T>
    T* open() {
        T* screen = engine::createAutoreleased<T>();
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        scene()->addChild(screen);
        frames(1);
        return screen;
    }
    // The first child of the running scene of that type, null when none.
    template <class T>
    T* shown() const {
        for (engine::Node* child : scene()->getChildren())
            if (auto* screen = dynamic_cast<T*>(child)) return screen;
        return nullptr;
    }

    // Forgets the stores and player models held in memory, as a restart would.
    static void restart();
    // Sets a held count, without queueing.
    static void hold(PropsType type, int count);

    // The platform's rewarded video.
    void setVideoReady(bool ready);
    // The platform reports the last video shown as watched to the end.
    static void videoWatched();
    size_t bridgeCalls(const std::string& method) const;

    // The text of the message on screen, "" when none.
    std::string messageText() const;
    // Full reward displays on screen; closeRewardDisplays taps them all away.
    size_t rewardDisplays() const;
    void closeRewardDisplays();
    size_t effectsPlayed(const std::string& name) const;

    // The frame a sprite child shows (the art stands in as placeholders), "" when none.
    static std::string frameName(const engine::Node* parent, const std::string& name);
    // The text of a label child, "" when none.
    static std::string labelText(const engine::Node* parent, const std::string& name);

    static engine::Vec2 worldCentre(const engine::Node* node);
    void tapNode(const engine::Node* node) { tap(worldCentre(node)); }

    testing_support::RecordingAudio audio;
    std::unique_ptr<testing_support::RecordingBridge> bridge;
};
