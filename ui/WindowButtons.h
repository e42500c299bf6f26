#pragma once
// The close and back buttons of the windows: a picture on a button half as large again, so the
// finger has some room around a small icon.
#include <string>

#include "engine/ui/ControlButton.h"

constexpr float kWindowButtonTouchScale = 1.5f;

// A button without background carrying the sprite frame `frameName` at its centre.
engine::ControlButton* makePictureButton(const std::string& frameName);
