#pragma once
// The buttons inside list rows ("GetReward", "Goto", ...): a nine-slice picture with a white
// caption, not a control, so that the row's own touch listener (ui/SpriteButtonTouch.h) handles it
// inside the scrolling list.
#include <string>

namespace engine {
class Scale9Sprite;
}

constexpr float kListButtonWidth = 200;
constexpr float kListButtonHeight = 80;
constexpr float kListButtonFontSize = 32;

// The nine-slice `frameName` ("btn-g-l.png", ...) at width × 80 with `title` (white, the caption
// child "Title") centred 2 points above the middle.
engine::Scale9Sprite* makeListButton(const std::string& frameName, const std::string& title,
                                     float width = kListButtonWidth, float fontSize = kListButtonFontSize);
