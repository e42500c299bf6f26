// Steps of a move that come with the swap's resolution, the clear pass, the fall and the props in
// play. Until then a swap slides back as one without a run, the scheduled pass and fall stop
// their own timers, a reshuffle keeps its first arrangement and a lost level is only recorded.
#include "engine/platform/JavaBridge.h"
#include "level/GameScene.h"

void GameScene::afterSwap(int origin, int target) { slideBackSwap(origin, target); }

void GameScene::clearPassTick(bool) { unschedule(kWaitReadyForClear); }

void GameScene::fallAndRefill() { unschedule(kWaitClearing); }

// The hints and the praise come with the after-fall turn; until then the next move is offered
// without them.
void GameScene::autoTipsCheck() {
    resetForClear(false);
    busy = false;
}

// The move search comes with the after-fall turn; until then the first arrangement stands.
bool GameScene::reshuffleHasMove(const BoardState&) const { return true; }

// The lose popup and the training result come with their own screens; until then the loss is
// recorded and the board stays locked, as it would under the popup.
void GameScene::showLevelLost() {
    exitTaken = "no-move";
    engine::logDebug("GameScene", targetType == TargetTraining ? "training over: no move can be made"
                                                       : "level lost: no move can be made");
}
