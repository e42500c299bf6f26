#pragma once
// The close and back buttons of the windows: a picture on a button half as large again, so the
// finger has some room around a small icon.
#include <string>

#include "engine/ui/ControlButton.h"

constexpr float kWindowButtonTouchScale = 1.5f;

// A button without background carrying the sprite frame `frameName` at its centre.
engine::ControlButton* makePictureButton(const std::string& frameName);

// The windows' wide buttons: the nine-slice `frameName` ("btn-g-l.png", "btn-r-l.png", ...) at
// 280 × 80, bare or with `title` in white, 2 points above the middle.
engine::ControlButton* makeWideButton(const std::string& frameName);
engine::ControlButton* makeTitledButton(const std::string& frameName, const std::string& title);
