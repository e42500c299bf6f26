#pragma once
// The countdown box of the screens that wait for a day to turn (lottery, sign-in, daily tasks):
// the nine-slice "window-countdown.png" at 158 × 50 holding the time left as hours, minutes and
// seconds.
#include "engine/core/Geometry.h"

namespace engine {
class Scale9Sprite;
}

inline constexpr engine::Size kCountdownBoxSize{158, 50};

// The box with `seconds` shown on its time label (child "Time").
engine::Scale9Sprite* makeCountdownBox(float seconds);
// Shows another time on a box made by makeCountdownBox (whole seconds, truncated).
void setCountdownBoxTime(engine::Scale9Sprite* box, float seconds);
