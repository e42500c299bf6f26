#pragma once
// The map's looping animations: a timeline node without its own touch listeners, played from its
// first frame for ever.
#include <string>

#include "engine/timeline/CSLoader.h"

namespace map_timelines {
engine::TimelineNode* looped(const std::string& file);
}
