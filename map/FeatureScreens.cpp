#include "map/FeatureScreens.h"

#include "screens/FishingLayer.h"
#include "screens/RoleLayer.h"

namespace feature_screens {

// None of these screens exists yet.
engine::Node* role() { return engine::createAutoreleased<RoleLayer>(); }
engine::Node* achievements() { return nullptr; }
engine::Node* fishPond() { return engine::createAutoreleased<FishingLayer>(); }
engine::Node* training() { return nullptr; }
engine::Node* signIn() { return nullptr; }
engine::Node* lottery() { return nullptr; }
engine::Node* tasks() { return nullptr; }
engine::Node* invitation() { return nullptr; }
engine::Node* events() { return nullptr; }
engine::Node* beginnerTasks() { return nullptr; }
engine::Node* account() { return nullptr; }
engine::Node* bag() { return nullptr; }
engine::Node* levelJump() { return nullptr; }

}  // namespace feature_screens
