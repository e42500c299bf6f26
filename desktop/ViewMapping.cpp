/*
 * Shrinks a frame to the screen: 1080x1920 on 1920x1080 scales by 0.5625 to 607x1080.
 */
#include "desktop/ViewMapping.h"

#include <algorithm>
#include <cmath>

engine::Size fitWindow(const engine::Size& frame, const engine::Size& screen) {
    float scale = std::min({1.0f, screen.width / frame.width, screen.height / frame.height});
    return {std::max(1.0f, std::floor(frame.width * scale)), std::max(1.0f, std::floor(frame.height * scale))};
}
