/*
 * Ties four names to functions that build a feature screen and add it to the running scene.
 * Registering builds nothing: a screen is made when its function is called, so a running scene
 * must exist by then.
 */
#include "screens/DailyDevelopmentScreens.h"

#include "map/FeatureScreens.h"
#include "ui/DevelopmentScreens.h"

void registerDailyDevelopmentScreens() {
    registerDevelopmentScreen("lottery", ScreenPlace::Alone,
                              [] { return addToRunningScene(feature_screens::lottery()); });
    registerDevelopmentScreen("signin", ScreenPlace::Alone,
                              [] { return addToRunningScene(feature_screens::signIn()); });
    registerDevelopmentScreen("tasks", ScreenPlace::Alone, [] { return addToRunningScene(feature_screens::tasks()); });
    registerDevelopmentScreen("achievements", ScreenPlace::Alone,
                              [] { return addToRunningScene(feature_screens::achievements()); });
}
