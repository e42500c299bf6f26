#include "map/MapListDevelopmentScreens.h"

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "map/FeatureScreens.h"
#include "ui/DevelopmentScreens.h"

namespace {

std::function<bool()> overRunningScene(engine::Node* (*build)()) {
    return [build] {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        engine::Node* screen = scene ? build() : nullptr;
        if (!screen) return false;
        scene->addChild(screen);
        return true;
    };
}

}  // namespace

void registerMapListDevelopmentScreens() {
    registerDevelopmentScreen("bag", ScreenPlace::Alone, overRunningScene(feature_screens::bag));
    registerDevelopmentScreen("newbie", ScreenPlace::Alone, overRunningScene(feature_screens::beginnerTasks));
    registerDevelopmentScreen("levels", ScreenPlace::Alone, overRunningScene(feature_screens::levelJump));
}
