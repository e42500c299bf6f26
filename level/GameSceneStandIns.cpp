// Steps that come with the other parts of level play. Until then a reshuffle keeps its first
// arrangement and a lost level is only recorded.
#include "engine/platform/JavaBridge.h"
#include "level/GameScene.h"

// The move search comes with the after-fall turn; until then the first arrangement stands.
bool GameScene::reshuffleHasMove(const BoardState&) const { return true; }

// The lose popup and the training result come with their own screens; until then the loss is
// recorded and the board stays locked, as it would under the popup.
void GameScene::showLevelLost() {
    exitTaken = "no-move";
    engine::logDebug("GameScene", targetType == TargetTraining ? "training over: no move can be made"
                                                       : "level lost: no move can be made");
}
