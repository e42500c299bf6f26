#pragma once
// The harness with picture sizes for the reward pops and displays, audio that records what plays,
// and ways to find what the pops put on screen.
#include <vector>

#include "tests/support/Harness.h"
#include "tests/support/RecordingAudio.h"

namespace engine {
class Node;
class Scale9Sprite;
}

class RewardShowFixture : public HarnessTest {
protected:
    static constexpr float kCoinPictureWidth = 50, kCoinPictureHeight = 48;
    static constexpr float kBigPictureWidth = 160, kBigPictureHeight = 140;

    void SetUp() override;
    void TearDown() override;

    // Children of the running scene at the overlay z-order, in drawing order.
    std::vector<engine::Node*> overlays() const;
    // Badges (nine-slice children) directly under `host`.
    static std::vector<engine::Scale9Sprite*> badgesOn(const engine::Node* host);
    // Every badge on screen: on the overlays and directly under `parent` when given.
    std::vector<engine::Scale9Sprite*> allBadges(const engine::Node* parent = nullptr) const;
    // How often "getprops" started.
    size_t getSoundsPlayed() const;

    testing_support::RecordingAudio audio;
};
