// The clear pass: once the effects have played, every marked piece is counted or hit, the
// neighbours of removed fish take their indirect hits, the pass's new specials take their cells,
// and the fall begins.
#include <unordered_set>

#include "common/AudioEngine.h"
#include "engine/actions/Actions.h"
#include "level/rules/ClearPassRules.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"

using namespace engine;

namespace {

constexpr float kSpecialShowDelay = 1.0f / 6;

}  // namespace

// Called again and again until the over layer has no running action. It then unschedules itself
// first, so the pass runs once.
void GameScene::clearPassTick(bool chain) {
    if (overLayer->getNumberOfRunningActions() > 0) return;
    unschedule(kWaitReadyForClear);
    std::unordered_set<int> affected;
    const int columns = static_cast<int>(boardSize.width);
    const int rows = static_cast<int>(boardSize.height);
    // The loop walks a copy, so a hit that changes willClearCells cannot disturb it, while the
    // rule still gets the live set. Cells come in ascending order.
    const std::set<int> marked = willClearCells;
    for (const int cell : marked) {
        if (cell < 0 || cell >= static_cast<int>(blocks.size())) continue;
        Block& block = blocks[cell];
        // Decided cell by cell from the current state, so a cell hit earlier in the pass is judged
        // by what is left in it.
        const PassDecision decision =
            ClearPassRules::decide(cellState(block), columns, rows, willClearCells, cellScores, noTargetCells);
        switch (decision.action) {
        case PassAction::Skip:
            break;
        case PassAction::Hit:
            clearingAffect(cell, affected, true);
            break;
        case PassAction::SeaGrass: {
            GameElement* seaGrass = block.subElements[decision.overlay];
            block.subElements.erase(block.subElements.begin() + decision.overlay);
            realizeTarget(seaGrass, ClearPassRules::kDefaultScore, false);
            break;
        }
        case PassAction::Free:
            paralysisFishToNormal(block);
            break;
        // The fish leaves its cell before its neighbours are hit, so they react to a board where
        // it is already gone.
        case PassAction::Count: {
            iceOrSnailWayClear(block.subElements);
            GameElement* fish = block.mainElement;
            block.mainElement = nullptr;
            realizeTarget(fish, decision.baseScore, decision.noTarget);
            for (const int next : decision.neighbours) clearingAffect(next, affected, false);
            break;
        }
        }
    }
    // The new specials come after the loop, so this pass cannot clear them. The marks are reset
    // next, and clearOver follows on the finished board.
    placePendingSpecials();
    resetForClear(true);
    clearOver(chain);
}

// Gives each waiting special its cell. One whose cell is off the grid or refused by the rule is
// removed, and an empty entry is skipped.
void GameScene::placePendingSpecials() {
    for (const auto& [cell, special] : pendingSpecials) {
        if (!special) continue;
        const bool onGrid = cell >= 0 && cell < static_cast<int>(blocks.size());
        const SpecialPlacement placement = onGrid ? ClearPassRules::placement(cellState(blocks[cell])) : SpecialPlacement::Skip;
        if (placement != SpecialPlacement::Place) {
            special->removeFromParent();
            continue;
        }
        Block& block = blocks[cell];
        // A fish the pass left in the cell gives way uncounted.
        if (block.mainElement) block.mainElement->removeFromParent();
        block.mainElement = special;
        // Copied into a string of its own, since the callback plays it 1/6 s later.
        const std::string sound(ClearPassRules::creationSound(special->getElementStatus()));
        special->runAction(Sequence::create(DelayTime::create(kSpecialShowDelay), Show::create(), CallFunc::create([sound] {
                                                if (!sound.empty()) AudioEngine::playEffectOneByOne(sound.c_str(), 1.0f);
                                            })));
    }
}
