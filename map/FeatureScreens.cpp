#include "map/FeatureScreens.h"

#include "screens/LoginOutLayer.h"
#include "screens/TrainingLayer.h"

namespace feature_screens {

// None of these screens exists yet.
engine::Node* role() { return nullptr; }
engine::Node* achievements() { return nullptr; }
engine::Node* fishPond() { return nullptr; }
engine::Node* training() { return engine::createAutoreleased<TrainingLayer>(); }
engine::Node* signIn() { return nullptr; }
engine::Node* lottery() { return nullptr; }
engine::Node* tasks() { return nullptr; }
engine::Node* invitation() { return nullptr; }
engine::Node* events() { return nullptr; }
engine::Node* beginnerTasks() { return nullptr; }
engine::Node* account() { return engine::createAutoreleased<LoginOutLayer>(); }
engine::Node* bag() { return nullptr; }
engine::Node* levelJump() { return nullptr; }

}  // namespace feature_screens
