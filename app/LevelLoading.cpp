/*
 * Turns a way of building a level into a loading scene with the map to fall back on. Both create
 * overloads only capture their arguments; the level is built later, when the loading scene runs
 * its loader.
 */
#include "app/LevelLoading.h"

#include <functional>

#include "app/LoadingScene.h"
#include "engine/core/Ref.h"
#include "level/scene/GameScene.h"
#include "map/MenuScene.h"

using namespace engine;

namespace {

// A loading scene whose loader builds the play, or the map saying "LoadFailed" when it cannot.
LoadingScene* loadingOf(std::function<GameScene*()> build) {
    LoadingScene* loading = createAutoreleased<LoadingScene>();
    if (!loading) return nullptr;
    loading->loader = [loading, build = std::move(build)] {
        if (GameScene* level = build()) {
            loading->nextScene = level;
            return;
        }
        MenuScene* map = createAutoreleased<MenuScene>();
        if (map) map->entryMessage = MenuScene::kLoadFailedMessage;
        loading->nextScene = map;
    };
    return loading;
}

}  // namespace

LoadingScene* LevelLoading::create(int levelIndex, bool extraProp, bool doubleProp, bool levelProp) {
    // Captured by value because the loader runs after this function has returned and its
    // parameters are gone.
    return loadingOf([=] { return GameScene::create(levelIndex, extraProp, doubleProp, levelProp); });
}

LoadingScene* LevelLoading::create(TrainingType mode) {
    return loadingOf([mode] { return GameScene::create(mode); });
}
