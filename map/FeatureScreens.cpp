#include "map/FeatureScreens.h"

#include "screens/AchievementLayer.h"
#include "screens/EventLayer.h"
#include "screens/FishingLayer.h"
#include "screens/InviteLayer.h"
#include "screens/LoginOutLayer.h"
#include "screens/LotteryLayer.h"
#include "screens/RoleLayer.h"
#include "screens/SignInLayer.h"
#include "screens/TaskLayer.h"
#include "screens/TrainingLayer.h"

namespace feature_screens {

// The screens that do not exist yet answer null.
engine::Node* role() { return engine::createAutoreleased<RoleLayer>(); }
engine::Node* achievements() { return engine::createAutoreleased<AchievementLayer>(); }
engine::Node* fishPond() { return engine::createAutoreleased<FishingLayer>(); }
engine::Node* training() { return engine::createAutoreleased<TrainingLayer>(); }
engine::Node* signIn() { return engine::createAutoreleased<SignInLayer>(); }
engine::Node* lottery() { return engine::createAutoreleased<LotteryLayer>(); }
engine::Node* tasks() { return engine::createAutoreleased<TaskLayer>(); }
engine::Node* invitation() { return engine::createAutoreleased<InviteLayer>(); }
engine::Node* events() { return engine::createAutoreleased<EventLayer>(); }
engine::Node* beginnerTasks() { return nullptr; }
engine::Node* account() { return engine::createAutoreleased<LoginOutLayer>(); }
engine::Node* bag() { return nullptr; }
engine::Node* levelJump() { return nullptr; }

}  // namespace feature_screens
