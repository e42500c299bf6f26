// Steps of a move that come with the props in play. Until then no prop is armed or spent, and no
// armed prop is spent on a tapped cell.
#include "level/GameScene.h"

bool GameScene::useProps(PropsType) { return false; }

void GameScene::propsSelect(PropsType) { armedProps = {}; }

bool GameScene::useArmedPropOn(int) { return false; }
