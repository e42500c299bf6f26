#pragma once
// The measures of the reward pops and full displays.
#include "engine/core/Geometry.h"

namespace get_props_layout {

constexpr float kPopHeight = 60;
constexpr float kPopPictureLeft = 15;
constexpr float kPopLabelRightMargin = 25;
// Around the picture and the label together.
constexpr float kPopPadding = 50;

// The badge of a small pop fits the picture and the count label side by side.
engine::Size popBadgeSize(float pictureWidth, float labelWidth);

// Height of the big picture on a full display: 760 on the usual phone shapes (frame width over
// height from 0.55 to 1.8); elsewhere the same share of the layer's height as 760 is of 1366.
float fullPictureY(const engine::Size& framePixels, float layerHeight);

// Where the count goes: 10 points below the picture, centred under it.
engine::Vec2 fullLabelPosition(const engine::Vec2& picture, float pictureHeight, float labelHeight);

}  // namespace get_props_layout
