// The lose popup and the training result of a board no reshuffle can mend come with their own
// screens; until then the end is recorded and the board stays locked, as it would under the popup.
#include "level/GameScene.h"

void GameScene::showLevelLost() {
    recordPlayEnd(PlayEnd::NoMove, targetType == TargetTraining ? "training over: no move can be made"
                                                                : "lost: no move can be made");
}
