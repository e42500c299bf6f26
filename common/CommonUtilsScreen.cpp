/*
 * Derives the design resolution and the top margin from the shape of the device's frame.
 */
#include "common/CommonUtils.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"

using namespace engine;

namespace {
constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1366;
constexpr float kTallDesignHeight = 1663;
constexpr float kTallTopMarginPixels = 90;
}  // namespace

bool CommonUtils::designiPhoneX() {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return false;
    Size frame = view->getFrameSize();
    if (frame.width <= 0 || frame.height <= 0) return false;
    float ratio = frame.width / frame.height;
    // Covers both orientations: 1125 by 2436 gives 0.46 and counts as tall, 750 by 1334 gives
    // 0.562 and does not.
    return ratio > 1.8f || ratio < 0.55f;
}

Size CommonUtils::designSize() {
    return Size(kDesignWidth, designiPhoneX() ? kTallDesignHeight : kDesignHeight);
}

float CommonUtils::designMarginTop() {
    if (!designiPhoneX()) return 0;
    // Design points per device pixel across the frame, times the 90-pixel band of a tall screen.
    GLView* view = Director::getInstance()->getOpenGLView();
    // The check above has already ensured a view and a non-zero width. With a design width of 768
    // and a frame 1125 wide, the margin is 768 / 1125 * 90 = 61.44.
    return view->getDesignResolutionSize().width / view->getFrameSize().width * kTallTopMarginPixels;
}

float CommonUtils::designMarginBottom() { return 0; }
