#pragma once
// Pieces shared by the reward pops and full displays.
#include <string>

#include "engine/scene/Label.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
}

namespace get_props_parts {

// The z-order of the layers put over the running scene.
constexpr int kOverlayZOrder = 999;

// "/count" in a digit atlas whose first cell is "/", cells given in points.
engine::LabelAtlas* countLabel(const std::string& atlas, float cellWidth, float cellHeight, unsigned count);

// Binds a listener to `layer` that claims and swallows every touch.
engine::EventListenerTouchOneByOne* takeAllTouches(engine::Node* layer);

void playGetSound();

}  // namespace get_props_parts
