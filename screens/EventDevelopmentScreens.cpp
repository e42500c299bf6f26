/*
 * Registers two names with functions that create their screen when called, so registration itself
 * needs neither a scene nor a screen.
 */
#include "screens/EventDevelopmentScreens.h"

#include "map/FeatureScreens.h"
#include "ui/DevelopmentScreens.h"

void registerEventDevelopmentScreens() {
    registerDevelopmentScreen("events", ScreenPlace::Alone,
                              [] { return addToRunningScene(feature_screens::events()); });
    registerDevelopmentScreen("invite", ScreenPlace::Alone,
                              [] { return addToRunningScene(feature_screens::invitation()); });
}
