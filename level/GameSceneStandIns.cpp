// Steps of a move that come with the swap's resolution, the clear pass, the fall and the props in
// play. Until then a swap slides back as one without a run, the scheduled pass and fall stop
// their own timers, and no armed prop is spent on a tapped cell.
#include "level/GameScene.h"

void GameScene::afterSwap(int origin, int target) { slideBackSwap(origin, target); }

void GameScene::clearPassTick(bool) { unschedule(kWaitReadyForClear); }

void GameScene::fallAndRefill() { unschedule(kWaitClearing); }

bool GameScene::useArmedPropOn(int) { return false; }
