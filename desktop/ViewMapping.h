#pragma once
// Maps design points (y up, origin at the bottom-left of the design area) to the pixels of an SDL
// output (y down, origin at the top-left): the visible rectangle fills the output.
#include "engine/core/Geometry.h"

struct ViewMapping {
    engine::Rect visible{0, 0, 1, 1};
    int pixelWidth = 1, pixelHeight = 1;

    float scaleX() const { return pixelWidth / visible.size.width; }
    float scaleY() const { return pixelHeight / visible.size.height; }

    engine::Vec2 toPixels(const engine::Vec2& design) const {
        return {(design.x - visible.origin.x) * scaleX(), pixelHeight - (design.y - visible.origin.y) * scaleY()};
    }
    engine::Vec2 toDesign(float px, float py) const {
        return {visible.origin.x + px / scaleX(), visible.origin.y + (pixelHeight - py) / scaleY()};
    }
};

// The largest window of the frame's aspect ratio that fits in `screen` (both in pixels); never larger
// than the frame itself.
engine::Size fitWindow(const engine::Size& frame, const engine::Size& screen);
