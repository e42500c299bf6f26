#pragma once
// The map's control buttons: over a nine-slice picture, or over a plain one that gives the button
// its own size.
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

namespace map_buttons {
engine::Scale9Sprite* simpleSprite(const std::string& frame);
engine::ControlButton* pictureButton(const std::string& frame);
engine::ControlButton* nineSliceButton(const std::string& frame, const engine::Rect& insets);
}  // namespace map_buttons
