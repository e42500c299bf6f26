// The board's own turn after every fall: the after-fall pass over the scene's stages, the
// multiples and frost of every pass, and the snail ways going dark again.
#include "common/AudioEngine.h"
#include "level/rules/AfterFallPass.h"
#include "level/rules/AfterFallRules.h"
#include "level/scene/GameScene.h"

namespace {

// Statuses of a SnailWay overlay: darkenSnailWays looks for the lit one and writes the dark one.
constexpr int kWayDark = 0;
constexpr int kWayLit = 1;

}  // namespace

// Being local to a member function, the adapter class may use whatever afterFall itself may use,
// so the pass needs to know just the AfterFallStages interface and not the scene.
void GameScene::afterFall() {
    // The scene's stages in the order of the pass.
    class SceneStages : public AfterFallStages {
    public:
        explicit SceneStages(GameScene& scene) : scene(scene) {}

        // No swap leads to this check, so both cells are -1, where afterSwap passes its origin and
        // target.
        bool chainCheck() override { return scene.clearCheck(-1, -1); }
        void multiplesAndFrost() override { scene.applyMultiplesAndFrost(); }
        bool snailsAdvance() override { return scene.snailsAdvance(); }
        void snailsMoved() override {
            AudioEngine::playEffect("snailmove", 0.5f, false);
            scene.clearOver(false);
        }
        bool creatureTurn() override { return scene.creatureTurn(); }
        bool bossTurn() override { return scene.bossTurn(); }
        bool pearlsLeave() override { return scene.pearlsLeave(); }
        void settle(bool keepTurn) override { scene.clearOver(keepTurn); }
        void snailWaysDarken() override { scene.darkenSnailWays(); }
        bool conveyorsMove() override { return scene.conveyorsMove(); }
        void eelArrivalsDischarge() override { scene.eelArrivalsDischarge(); }
        void endCheck() override { scene.endCheck(); }

    private:
        GameScene& scene;
    };
    // The adapter lives on this stack frame and holds the scene by reference, so nothing may keep
    // it once run has returned.
    SceneStages stages(*this);
    AfterFallPass::run(stages, creatureTurnPending, conveyorTurnPending);
}

void GameScene::applyMultiplesAndFrost() {
    // The rule compares record ids, not element pointers. raisedFish lasts through the passes of
    // one move, because resetForClear empties it only when the move state is not kept.
    std::set<int32_t> raisedIds;
    for (const auto& fish : raisedFish) raisedIds.insert(fish->record().id);
    // The rule is asked once, before the first change is applied, and the loop then carries its
    // answers over to the elements.
    for (const FishChange& change : AfterFallRules::multiplesAndFrost(boardState(), raisedIds)) {
        Block& block = blocks[change.cell];
        GameElement* fish = block.mainElement;
        if (change.freeze) fish->setElementWithAnimation(fish->getElementType(), Frozen);
        if (change.heal) sadFishToNormal(block);
        // A fish whose multiple already matches is left alone, so setMultiple runs only for a real
        // change.
        if (fish->getMultiple() != change.multiple) fish->setMultiple(change.multiple);
    }
}

void GameScene::darkenSnailWays() {
    for (const std::vector<int>& way : snailWays) {
        for (int cell : way) {
            if (cell < 0 || cell >= static_cast<int>(blocks.size())) continue;
            for (GameElement* overlay : blocks[cell].subElements) {
                // Other overlays and ways already dark are passed over; the break ends the search
                // at the first lit one, so each visit to a cell darkens at most one overlay.
                if (overlay->getElementType() != SnailWay || overlay->getElementStatus() != kWayLit) continue;
                overlay->setElementStatus(kWayDark, false);
                break;
            }
        }
    }
}
