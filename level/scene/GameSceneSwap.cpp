// The swap that starts every player's move, its bump when a wall stands between the cells, and the
// reset of a move's state.
#include "common/AudioEngine.h"
#include "engine/actions/Actions.h"
#include "level/rules/TapRules.h"
#include "level/scene/GameElement.h"
#include "level/scene/GameScene.h"

using namespace engine;

namespace {

constexpr float kSwapSeconds = 1.0f / 6;
constexpr float kBumpSeconds = 0.375f;

FiniteTimeAction* moveTogether(GameElement* a, ActionInterval* moveA, GameElement* b, ActionInterval* moveB) {
    return Spawn::create(TargetedAction::create(a, moveA), TargetedAction::create(b, moveB));
}

}  // namespace

void GameScene::resetForClear(bool keepMoveState) {
    if (!keepMoveState) {
        comboCount = 0;
        venomHitThisMove = false;
        raisedFish.clear();
        skipTurnPieces.clear();
    }
    willClearCells.clear();
    cellScores.clear();
    noTargetCells.clear();
    pendingSpecials.clear();
    sweptColours.clear();
}

void GameScene::swapBlock(int first, int second) {
    const auto hasPiece = [this](int cell) {
        return cell >= 0 && cell < static_cast<int>(blocks.size()) && blocks[cell].mainElement;
    };
    if (!hasPiece(first) || !hasPiece(second) || (selectedCell != first && selectedCell != second)) {
        // Only the touch handlers swap, on cells they tested; anything else drops the selection.
        clearSelection();
        return;
    }
    busy = true;
    resetForClear(false);
    const SwapEnds ends = TapRules::swapEnds(first, second, selectedCell);
    clearSelection();

    GameElement* a = blocks[first].mainElement;
    GameElement* b = blocks[second].mainElement;
    const Vec2 home = blocks[first].position;
    const Vec2 away = blocks[second].position;
    if (exchangeArmed() || isCanSwap(first, second)) {
        AudioEngine::playEffect("swap", 1.0f, false);
        // The pieces stay in their cells' records until the swap's resolution exchanges them.
        pieceLayer->runAction(Sequence::create(
            moveTogether(a, MoveTo::create(kSwapSeconds, away), b, MoveTo::create(kSwapSeconds, home)),
            CallFunc::create([this, ends] { afterSwap(ends.origin, ends.target); })));
        return;
    }
    AudioEngine::playEffect("unswap", 1.0f, false);
    const Vec2 middle = (home + away) / 2;
    pieceLayer->runAction(Sequence::create(
        moveTogether(a, EaseBackOut::create(MoveTo::create(kBumpSeconds, middle)), b,
                     EaseBackOut::create(MoveTo::create(kBumpSeconds, middle))),
        moveTogether(a, EaseBackIn::create(MoveTo::create(kBumpSeconds, home)), b,
                     EaseBackIn::create(MoveTo::create(kBumpSeconds, away))),
        CallFunc::create([this] { busy = false; })));
}
