#pragma once
// The fixture of the window and control tests: the harness, the source string tables in English,
// picture sizes for the windows' frames, a storage key for the sound and music flags, and audio
// that records what plays.
#include <string>

#include "engine/core/Geometry.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAudio.h"

namespace engine {
class Node;
}

class UiFixture : public HarnessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A device frame with the design the game uses there (768 x 1663 points on a tall screen).
    void useDeviceFrame(float widthPixels, float heightPixels);
    // Reads the string table from a folder holding "localized/en/string.plist" written from `entries`
    // (key, text pairs as plist XML), instead of the source tables.
    void useStringTable(const std::string& entries);

    // The centre of a node in world (design) coordinates.
    static engine::Vec2 worldCentre(const engine::Node* node);

    size_t clicksPlayed() const;

    testing_support::RecordingAudio audio;
};
