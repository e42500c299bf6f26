#pragma once
// Shop popup tests: the harness with the source string tables in English, fresh stores, a stand-in
// platform video helper that records its calls, audio that records what plays, and ways to read
// the messages and reward displays the popups put on screen.
#include <memory>
#include <string>
#include <vector>

#include "model/PropsType.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/RecordingBridge.h"

namespace engine {
class Node;
}

class ShopFixture : public HarnessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets a held count, without queueing.
    static void hold(PropsType type, int count);
    // The platform reports the last video shown as watched to the end.
    static void videoWatched();
    void setVideoReady(bool ready);

    // The text of the message on screen, "" when none.
    std::string messageText() const;
    // Full reward displays on screen.
    size_t rewardDisplays() const;
    size_t clicksPlayed() const;
    // How often the helper was asked for `method`.
    size_t bridgeCalls(const std::string& method) const;

    static engine::Vec2 worldCentre(const engine::Node* node);

    testing_support::RecordingAudio audio;
    std::unique_ptr<testing_support::RecordingBridge> bridge;
};
