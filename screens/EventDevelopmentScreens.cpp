#include "screens/EventDevelopmentScreens.h"

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"
#include "map/FeatureScreens.h"
#include "ui/DevelopmentScreens.h"

namespace {

bool addToRunningScene(engine::Node* screen) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || !screen) return false;
    scene->addChild(screen);
    return true;
}

}  // namespace

void registerEventDevelopmentScreens() {
    registerDevelopmentScreen("events", ScreenPlace::Alone, [] { return addToRunningScene(feature_screens::events()); });
    registerDevelopmentScreen("invite", ScreenPlace::Alone,
                              [] { return addToRunningScene(feature_screens::invitation()); });
}
