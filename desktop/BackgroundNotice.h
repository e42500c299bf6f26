#pragma once
// What the window shows while the game is in the background (the frame loop stopped): the last
// scene dimmed, with one line saying how to come back, so that the window does not seem frozen.
#include "engine/render/Renderer.h"

inline constexpr const char* kBackgroundNoticeText = "In the background. Press B to come back.";

// Draws the running scene, the dimming over the whole visible area and the line, as one frame.
void drawBackgroundNotice(engine::Renderer& renderer);
