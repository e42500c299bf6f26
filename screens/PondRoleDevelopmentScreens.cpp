/*
 * Registers three screens by name, each with a callback that builds its page when called and adds
 * it to the running scene. The pond takes a detour through a helper that strips the help layers
 * from its direct children first.
 */
#include "screens/PondRoleDevelopmentScreens.h"

#include <vector>

#include "screens/ExchangeFishLayer.h"
#include "screens/FishingHelpLayer.h"
#include "screens/FishingLayer.h"
#include "screens/RoleLayer.h"
#include "ui/DevelopmentScreens.h"

using namespace engine;

namespace {

// The pond itself, without the help a first visit puts over it (its tutorial step stays open).
FishingLayer* pondWithoutHelp() {
    auto* pond = createAutoreleased<FishingLayer>();
    if (!pond) return nullptr;
    // Collected first and removed in a second loop, because removeFromParent changes the child
    // list that the first loop is walking.
    std::vector<Node*> helps;
    for (Node* child : pond->getChildren())
        if (dynamic_cast<FishingHelpLayer*>(child)) helps.push_back(child);
    for (Node* help : helps) help->removeFromParent();
    return pond;
}

}  // namespace

void registerPondRoleDevelopmentScreens() {
    registerDevelopmentScreen("roles", ScreenPlace::Alone,
                              [] { return addToRunningScene(createAutoreleased<RoleLayer>()); });
    registerDevelopmentScreen("pond", ScreenPlace::Alone, [] { return addToRunningScene(pondWithoutHelp()); });
    registerDevelopmentScreen("fish-exchange", ScreenPlace::Alone,
                              [] { return addToRunningScene(createAutoreleased<ExchangeFishLayer>()); });
}
