// What a finished swap means: a special pair fires at once, any other swap stays only with a run
// (or with the Exchange armed) and otherwise slides back; an accepted swap is paid for.
#include "engine/actions/Actions.h"
#include "level/rules/SwapCombinations.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"

using namespace engine;

namespace {

constexpr float kSlideBackSeconds = 1.0f / 6;

}  // namespace

void GameScene::afterSwap(int origin, int target) {
    std::swap(blocks[origin].mainElement, blocks[target].mainElement);
    const SwapPlan plan = SwapCombinations::plan(boardState(), origin, target);
    if (plan.combination != SwapCombination::None) {
        fireCombination(plan);
        // A conversion fires later on overLayer; the pass waits for that layer.
        doClear(false);
        accountSwap();
        return;
    }
    for (const int cell : {origin, target})
        if (blocks[cell].mainElement->getElementType() == Butterfly) skipTurnPieces.emplace_back(blocks[cell].mainElement);
    if (!clearCheck(origin, target)) {
        if (!exchangeArmed()) {
            GameElement* partner = blocks[origin].mainElement;
            GameElement* selected = blocks[target].mainElement;
            pieceLayer->runAction(Sequence::create(
                Spawn::create(TargetedAction::create(partner, MoveTo::create(kSlideBackSeconds, blocks[target].position)),
                              TargetedAction::create(selected, MoveTo::create(kSlideBackSeconds, blocks[origin].position))),
                CallFunc::create([this, origin, target] { swapBack(origin, target); })));
            return;
        }
        clearOver(true);
    }
    accountSwap();
}

void GameScene::swapBack(int origin, int target) {
    std::swap(blocks[origin].mainElement, blocks[target].mainElement);
    busy = false;
}

void GameScene::fireCombination(const SwapPlan& plan) {
    for (const ComboConversion& change : plan.conversions) {
        GameElement* fish = blocks[change.cell].mainElement;
        if (change.wholePiece) fish->setElement(change.type, change.status);
        else fish->setElementStatus(change.status, false);
    }
    const std::vector<ComboFire> fires = plan.fires;
    const auto fireAll = [this, fires] {
        for (const ComboFire& fire : fires) {
            switch (fire.op) {
            case ComboFire::Op::CheckWillClear: checkWillClear(fire.cell); break;
            case ComboFire::Op::SuperBombWillClear: superBombWillClear(fire.cell, fire.radius); break;
            case ComboFire::Op::SpecialWillClear:
                specialWillClear(fire.kind, fire.cell, fire.partnerCell >= 0 ? blocks[fire.partnerCell].mainElement : nullptr);
                break;
            }
        }
    };
    if (!plan.delayed) {
        fireAll();
        return;
    }
    overLayer->runAction(Sequence::create(DelayTime::create(SwapCombinations::kConversionDelaySeconds),
                                          CallFunc::create(fireAll)));
}

// Every swap that did not slide back: the Exchange instead of a move, the hint stops, a lesson
// overlay goes.
void GameScene::accountSwap() {
    if (exchangeArmed()) {
        useProps(Exchange);
        // A type without a button disarms every prop.
        propsSelect(Coin);
    } else if (limitType != LimitTime) {
        countLimit(1);
    }
    unschedule(kAutoTips);
    removeLessonOverlay();
}
