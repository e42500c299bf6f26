/*
 * Registers three openers, each of which builds its screen through feature_screens only when it is
 * called and passes back the result of addToRunningScene.
 */
#include "map/MapListDevelopmentScreens.h"

#include "map/FeatureScreens.h"
#include "ui/DevelopmentScreens.h"

void registerMapListDevelopmentScreens() {
    registerDevelopmentScreen("bag", ScreenPlace::Alone, [] { return addToRunningScene(feature_screens::bag()); });
    registerDevelopmentScreen("newbie", ScreenPlace::Alone,
                              [] { return addToRunningScene(feature_screens::beginnerTasks()); });
    registerDevelopmentScreen("levels", ScreenPlace::Alone,
                              [] { return addToRunningScene(feature_screens::levelJump()); });
}
