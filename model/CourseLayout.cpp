#include "model/CourseLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace engine;

namespace course_layout {

Bubble layoutBubble(float contentHeight, bool withContinue, const Size& arrowSize, const Size& hintSize) {
    Bubble layout;
    layout.bubbleSize = Size(kBubbleWidth, std::max(contentHeight + kBubblePadding, kMinBubbleHeight));
    if (withContinue) {
        layout.arrowPosition = Vec2(arrowSize.width / 2 + kArrowInset, -kArrowDrop - arrowSize.height / 2);
        layout.hintPosition = Vec2(layout.arrowPosition.x + arrowSize.width / 2 + hintSize.width / 2 + kHintGap,
                                   layout.arrowPosition.y);
        layout.drop = std::max(arrowSize.height, hintSize.height) / 2 - layout.arrowPosition.y;
    }
    const float stacked = layout.bubbleSize.height + layout.drop;
    layout.rootSize = Size(layout.bubbleSize.width + kFigureWidth + kFigureGap, std::max(stacked, kFigureHeight));
    // Both parts stand on the group's bottom line, the bubble raised by the drop; the bubble takes
    // the left end and the figure the right.
    layout.bubblePosition = Vec2((layout.bubbleSize.width - layout.rootSize.width) / 2,
                                 layout.drop + (layout.bubbleSize.height - layout.rootSize.height) / 2);
    layout.figurePosition = Vec2((layout.rootSize.width - kFigureWidth) / 2, (kFigureHeight - layout.rootSize.height) / 2);
    return layout;
}

bool textNeedsWrap(float width) { return width > kTextWrapWidth || width == 0; }

float dragRotation(const Vec2& fromPos, const Vec2& toPos) {
    const Vec2 towardsFrom = fromPos - toPos;
    if (towardsFrom.x == 0 && towardsFrom.y == 0) return 0;
    // Counter-clockwise angle from `towardsFrom` to +y; a node turned clockwise by it carries its +y
    // onto `towardsFrom`.
    float degrees = 90 - std::atan2(towardsFrom.y, towardsFrom.x) * 180 / std::numbers::pi_v<float>;
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

}  // namespace course_layout
