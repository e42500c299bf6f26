#pragma once
// Effect animations of the board that play their timeline once and then leave: the node is added
// to its parent, plays from frame 0 and is removed at its last frame.
#include <functional>
#include <string>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/timeline/ActionTimeline.h"
#include "engine/timeline/CSLoader.h"

namespace OneShotEffect {

// The effect node with its timeline resting on frame 0, not yet added anywhere; at the last
// frame `done` runs and the node leaves its parent.
engine::TimelineNode* create(const std::string& file, engine::ActionTimeline** timeline,
                             std::function<void()> done = {});
// Created, added to `parent` and started.
engine::TimelineNode* play(engine::Node* parent, const std::string& file, std::function<void()> done = {});
// Added to `parent` at `position`, resting on frame 0; the answer is the action that plays it once
// and then removes it, for sequences that wait for the effect.
engine::FiniteTimeAction* action(engine::Node* parent, const std::string& file, const engine::Vec2& position,
                                 float rotation = 0);

}  // namespace OneShotEffect
