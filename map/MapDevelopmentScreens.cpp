/*
 * Registers an opener that replaces the running scene with a new MenuScene, or returns false and
 * leaves the running scene in place when none is created.
 */
#include "map/MapDevelopmentScreens.h"

#include "engine/base/Director.h"
#include "map/MenuScene.h"
#include "ui/DevelopmentScreens.h"

void registerMapDevelopmentScreens() {
    registerDevelopmentScreen("map", ScreenPlace::Alone, [] {
        MenuScene* map = engine::createAutoreleased<MenuScene>();
        if (!map) return false;
        engine::Director::getInstance()->replaceScene(map);
        return true;
    });
}
