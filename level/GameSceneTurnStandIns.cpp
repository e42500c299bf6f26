// The record of how a play ended: the board stays locked under the popup that takes it over.
#include "engine/core/Format.h"
#include "engine/platform/JavaBridge.h"
#include "level/GameScene.h"

namespace {

constexpr const char* kLogTag = "GameScene";

}  // namespace

void GameScene::recordPlayEnd(PlayEnd end, const std::string& what) {
    playEnd = end;
    busy = true;
    engine::logDebug(kLogTag, engine::format("level %d: %s", levelIndex + 1, what.c_str()));
}
