/*
 * Wraps the building of a map in a loading scene, which is either returned to the caller or shown
 * at once.
 */
#include "app/MapLoading.h"

#include "app/LoadingScene.h"
#include "engine/base/Director.h"
#include "engine/core/Ref.h"
#include "map/MenuScene.h"

using namespace engine;

LoadingScene* MapLoading::create(std::optional<int> focusLevel) {
    LoadingScene* loading = createAutoreleased<LoadingScene>();
    if (!loading) return nullptr;
    loading->loader = [loading, focusLevel] {
        MenuScene* map = createAutoreleased<MenuScene>();
        // Tests whether a level was given, not its value, since index 0 is a valid level.
        if (map && focusLevel) map->focusLevel = *focusLevel;
        loading->nextScene = map;
    };
    return loading;
}

void MapLoading::open(std::optional<int> focusLevel) {
    if (LoadingScene* loading = create(focusLevel)) Director::getInstance()->replaceScene(loading);
}
