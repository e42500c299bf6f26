#include "app/LevelLoading.h"

#include "app/LoadingScene.h"
#include "engine/core/Ref.h"
#include "level/GameScene.h"
#include "map/MenuScene.h"

using namespace engine;

LoadingScene* LevelLoading::create(int levelIndex, bool extraProp, bool doubleProp, bool levelProp) {
    LoadingScene* loading = createAutoreleased<LoadingScene>();
    if (!loading) return nullptr;
    loading->loader = [loading, levelIndex, extraProp, doubleProp, levelProp] {
        if (GameScene* level = GameScene::create(levelIndex, extraProp, doubleProp, levelProp)) {
            loading->nextScene = level;
            return;
        }
        MenuScene* map = createAutoreleased<MenuScene>();
        if (map) map->entryMessage = MenuScene::kLoadFailedMessage;
        loading->nextScene = map;
    };
    return loading;
}
