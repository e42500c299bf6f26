#include "screens/TrainingDevelopmentScreens.h"

#include <string>

#include "screens/ExchangeLightLayer.h"
#include "screens/FishingHelpLayer.h"
#include "screens/LoginOutLayer.h"
#include "screens/TrainingHelpLayer.h"
#include "screens/TrainingLayer.h"
#include "ui/DevelopmentScreens.h"

using namespace engine;

namespace {

template <class Screen>
void add(const std::string& name) {
    registerDevelopmentScreen(name, ScreenPlace::Alone, [] { return addToRunningScene(createAutoreleased<Screen>()); });
}

}  // namespace

void registerTrainingDevelopmentScreens() {
    add<LoginOutLayer>("account");
    // As a player sees it: with the help over it while the first visit's help is due.
    add<TrainingLayer>("training");
    add<TrainingHelpLayer>("training-help");
    add<FishingHelpLayer>("fishing-help");
    add<ExchangeLightLayer>("light-exchange");
}
