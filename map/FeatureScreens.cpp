/*
 * Builds each screen with the same helper and returns it as a plain engine::Node, so code that
 * opens a screen depends on the node type and on none of the screen classes included here.
 */
#include "map/FeatureScreens.h"

#include "map/LevelLocateLayer.h"
#include "map/NewbieLayer.h"
#include "screens/AchievementLayer.h"
#include "screens/BagLayer.h"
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

// Every call makes a new screen and keeps no pointer to it. Being autoreleased, the result must be
// added to a parent or retained soon by the caller, after a test for null.
engine::Node* role() { return engine::createAutoreleased<RoleLayer>(); }
engine::Node* achievements() { return engine::createAutoreleased<AchievementLayer>(); }
engine::Node* fishPond() { return engine::createAutoreleased<FishingLayer>(); }
engine::Node* training() { return engine::createAutoreleased<TrainingLayer>(); }
engine::Node* signIn() { return engine::createAutoreleased<SignInLayer>(); }
engine::Node* lottery() { return engine::createAutoreleased<LotteryLayer>(); }
engine::Node* tasks() { return engine::createAutoreleased<TaskLayer>(); }
engine::Node* invitation() { return engine::createAutoreleased<InviteLayer>(); }
engine::Node* events() { return engine::createAutoreleased<EventLayer>(); }
engine::Node* beginnerTasks() { return engine::createAutoreleased<NewbieLayer>(); }
engine::Node* account() { return engine::createAutoreleased<LoginOutLayer>(); }
engine::Node* bag() { return engine::createAutoreleased<BagLayer>(); }
engine::Node* levelJump() { return engine::createAutoreleased<LevelLocateLayer>(); }

}  // namespace feature_screens
