#include "screens/DailyDevelopmentScreens.h"

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "map/FeatureScreens.h"
#include "ui/DevelopmentScreens.h"

namespace {

// The map's own builder, its screen over the running scene.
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

void registerDailyDevelopmentScreens() {
    registerDevelopmentScreen("lottery", ScreenPlace::Alone, overRunningScene(feature_screens::lottery));
    registerDevelopmentScreen("signin", ScreenPlace::Alone, overRunningScene(feature_screens::signIn));
    registerDevelopmentScreen("tasks", ScreenPlace::Alone, overRunningScene(feature_screens::tasks));
    registerDevelopmentScreen("achievements", ScreenPlace::Alone, overRunningScene(feature_screens::achievements));
}
