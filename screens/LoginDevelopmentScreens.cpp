/*
 * Registers a builder that swaps the running scene for a new login scene and returns false when
 * none could be created.
 */
#include "screens/LoginDevelopmentScreens.h"

#include "engine/base/Director.h"
#include "screens/LoginScene.h"
#include "ui/DevelopmentScreens.h"

void registerLoginDevelopmentScreens() {
    registerDevelopmentScreen("login", ScreenPlace::Alone, [] {
        LoginScene* login = engine::createAutoreleased<LoginScene>();
        if (!login) return false;
        engine::Director::getInstance()->replaceScene(login);
        return true;
    });
}
