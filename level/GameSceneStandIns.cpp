// Steps of a move that come with the after-fall turn. Until then the fall ends in the chain check
// or the end of the move, the next move is offered without hints, a reshuffle keeps its first
// arrangement and a lost level is only recorded.
#include "engine/platform/JavaBridge.h"
#include "level/GameScene.h"

void GameScene::afterFall() {
    if (clearCheck(-1, -1)) return;
    autoTipsCheck();
}

// The move search, the praise and the hints come with the after-fall turn; until then the next
// move is offered with its lesson only.
void GameScene::autoTipsCheck() {
    if (lessonDispatch() == LessonOutcome::ReRun) return;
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
