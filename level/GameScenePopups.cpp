// The popups that take over a play that has not reached its goal: the continue offer of a spent
// limit and the lose popup. Each records the end it stands for, which tests and the level
// simulator read, and leaves the board locked beneath it.
#include "level/FailedLayer.h"
#include "level/GameScene.h"
#include "level/LimitedLayer.h"

void GameScene::showContinueOffer(bool isTime) {
    recordPlayEnd(PlayEnd::ContinueOffer, isTime ? "the time ran out: continue offer" : "no moves left: continue offer");
    if (LimitedLayer* offer = LimitedLayer::create(isTime)) addChild(offer);
}

void GameScene::showFailed() {
    recordPlayEnd(PlayEnd::Failed, "lost: the lose popup");
    if (FailedLayer* failed = FailedLayer::create(this)) addChild(failed);
}
