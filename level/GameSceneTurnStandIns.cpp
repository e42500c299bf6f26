// The training result popup comes with the training screens; until then the end of a training
// game is recorded and the board stays locked, as the popup over it would leave it.
#include "engine/core/Format.h"
#include "engine/platform/JavaBridge.h"
#include "level/GameScene.h"

namespace {

constexpr const char* kLogTag = "GameScene";

}  // namespace

void GameScene::showTrainingResult() { recordPlayEnd(PlayEnd::TrainingResult, "training over: its result"); }

void GameScene::recordPlayEnd(PlayEnd end, const std::string& what) {
    playEnd = end;
    busy = true;
    engine::logDebug(kLogTag, engine::format("level %d: %s", levelIndex + 1, what.c_str()));
}
