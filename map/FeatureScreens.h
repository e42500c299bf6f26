#pragma once
// The screens the map opens from its feature and extension buttons, one builder each (construct,
// init, autorelease). A builder answers null when its screen cannot be built.
#include "engine/scene/Node.h"

namespace feature_screens {

engine::Node* role();
engine::Node* achievements();
engine::Node* fishPond();
engine::Node* training();
engine::Node* signIn();
engine::Node* lottery();
engine::Node* tasks();
engine::Node* invitation();
engine::Node* events();
engine::Node* beginnerTasks();
engine::Node* account();
engine::Node* bag();
engine::Node* levelJump();

}  // namespace feature_screens
