#pragma once
// A timeline animation that loops from its first frame for as long as its node stays.
#include <string>

#include "engine/timeline/ActionTimeline.h"
#include "engine/timeline/CSLoader.h"

namespace LoopingTimeline {

// The node, not yet added anywhere; `timeline`, when asked for, is the action playing it.
engine::TimelineNode* create(const std::string& file, engine::ActionTimeline** timeline = nullptr);

}  // namespace LoopingTimeline
