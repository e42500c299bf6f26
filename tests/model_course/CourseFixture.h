#pragma once
// The fixture of the tutorial tests: the harness, the source string tables in English, known sizes
// for the tutorial pictures, a looping guide timeline, and a restart that forgets every store.
#include "engine/core/Geometry.h"
#include "tests/support/Harness.h"

namespace engine {
class Node;
}

class CourseTest : public HarnessTest {
protected:
    static constexpr float kArrowWidth = 30, kArrowHeight = 20;
    static constexpr float kDragLightHeight = 60;
    static constexpr int kGuideFrames = 24;

    void SetUp() override;
    void TearDown() override;

    // Forgets the stores held in memory and the stored settings, as a new run of the game would.
    static void simulateRestart();
    // A point of `node`'s own space in world coordinates.
    static engine::Vec2 world(const engine::Node* node, const engine::Vec2& local = engine::Vec2::ZERO);
};
