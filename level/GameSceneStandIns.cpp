// Steps of a move that come with the after-fall turn and the props in play. Until then the fall
// ends in the chain check or the end of the move, no prop is armed or spent, and no armed prop is
// spent on a tapped cell.
#include "level/GameScene.h"

void GameScene::afterFall() {
    if (clearCheck(-1, -1)) return;
    resetForClear(false);
    busy = false;
}

bool GameScene::useProps(PropsType) { return false; }

void GameScene::propsSelect(PropsType) { armedProps = {}; }

bool GameScene::useArmedPropOn(int) { return false; }
