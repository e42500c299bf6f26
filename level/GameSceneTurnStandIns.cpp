// The lessons and the popups that end a play come with their own issues. Until then the lesson
// dispatch shows nothing, and each popup records the end it stands for and leaves the board
// locked, as the popup over it would.
#include "engine/core/Format.h"
#include "engine/platform/JavaBridge.h"
#include "level/GameScene.h"

namespace {

constexpr const char* kLogTag = "GameScene";

}  // namespace

GameScene::LessonOutcome GameScene::lessonDispatch() { return LessonOutcome::NothingShown; }

void GameScene::showContinueOffer(bool isTime) {
    recordPlayEnd(PlayEnd::ContinueOffer, isTime ? "the time ran out: continue offer" : "no moves left: continue offer");
}
void GameScene::showTrainingResult() { recordPlayEnd(PlayEnd::TrainingResult, "training over: its result"); }
void GameScene::showFailed() { recordPlayEnd(PlayEnd::Failed, "lost: the lose popup"); }

void GameScene::recordPlayEnd(PlayEnd end, const std::string& what) {
    playEnd = end;
    busy = true;
    engine::logDebug(kLogTag, engine::format("level %d: %s", levelIndex + 1, what.c_str()));
}
