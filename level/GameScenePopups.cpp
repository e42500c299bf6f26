// The popups that take over a play that has not reached its goal: the continue offer of a spent
// limit, the lose popup and the result of a training game. Each records the end it stands for,
// which tests and the level simulator read, and leaves the board locked beneath it.
#include "level/FailedLayer.h"
#include "level/GameScene.h"
#include "level/LimitedLayer.h"
#include "screens/TrainingOverLayer.h"

void GameScene::showContinueOffer(bool isTime) {
    recordPlayEnd(PlayEnd::ContinueOffer, isTime ? "the time ran out: continue offer" : "no moves left: continue offer");
    if (LimitedLayer* offer = LimitedLayer::create(isTime)) addChild(offer);
}

void GameScene::showTrainingResult() {
    recordPlayEnd(PlayEnd::TrainingResult, "training over: its result");
    if (TrainingOverLayer* result = TrainingOverLayer::create(this)) addChild(result);
}

void GameScene::showFailed() {
    recordPlayEnd(PlayEnd::Failed, "lost: the lose popup");
    if (FailedLayer* failed = FailedLayer::create(this)) addChild(failed);
}

void GameScene::showLosePopup(PlayEnd end) {
    if (targetType == TargetTraining) showTrainingResult();
    else showFailed();
    playEnd = end;
}
