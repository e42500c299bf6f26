#pragma once
// The pre-level popup and the section chest headless on the virtual clock: small level documents
// for every level number, fresh stores, and ways to reach the popups' slots and bars.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "model/PropsType.h"
#include "tests/support/LevelSceneFixture.h"
#include "tests/support/RecordingAudio.h"

namespace engine {
class ControlButton;
class Label;
}
class LevelSelectedLayer;

class PrelevelTest : public LevelSceneTest {
protected:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override;
    void TearDown() override;

    // A 3 × 3 level with 20 moves collecting 50 red fish, unless `properties` replaces one of those
    // (an empty value leaves it out).
    static std::string level(const Properties& properties = {});
    // Every level number reads that level from now on.
    void useLevel(const Properties& properties = {}) { useLevelText(level(properties)); }

    // The popup of `levelIndex` on the running scene, its opening over.
    LevelSelectedLayer* open(int levelIndex);
    // Every slot kind introduced and the props introduction done, so no spotlight covers the popup.
    static void skipPropsTutorial();

    // The slot of a column: 0 left, 1 middle, 2 right.
    static engine::ControlButton* slot(LevelSelectedLayer* popup, int column);
    static std::string caption(engine::Node* slot);
    static bool ticked(engine::Node* slot);
    // The text of a label at a name path below root; "" when there is none.
    static std::string textAt(engine::Node* root, const std::string& path);
    // The last child of that type on the running scene.
    template <class T>
    T* top() const {
        T* found = nullptr;
        for (engine::Node* child : scene()->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) found = typed;
        return found;
    }
    // Frames until a level scene runs; null after the budget.
    GameScene* waitForLevel();

    testing_support::RecordingAudio audio;
};
