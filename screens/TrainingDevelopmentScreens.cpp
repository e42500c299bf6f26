#include "screens/TrainingDevelopmentScreens.h"

#include <string>

#include "engine/base/Director.h"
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
    registerDevelopmentScreen("training", ScreenPlace::Alone, [] {
        if (!addToRunningScene(createAutoreleased<TrainingLayer>())) return false;
        // The page itself, without the help a first visit opens over it ("--show training-help").
        for (Node* page : Director::getInstance()->getRunningScene()->getChildren())
            if (dynamic_cast<TrainingLayer*>(page))
                for (Node* child : page->getChildren())
                    if (dynamic_cast<TrainingHelpLayer*>(child)) child->removeFromParent();
        return true;
    });
    add<TrainingHelpLayer>("training-help");
    add<FishingHelpLayer>("fishing-help");
    add<ExchangeLightLayer>("light-exchange");
}
