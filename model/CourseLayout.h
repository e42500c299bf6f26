#pragma once
// The geometry of the tutorial overlay pieces, apart from the nodes that show it.
#include "engine/core/Geometry.h"

namespace course_layout {

inline constexpr float kBubbleWidth = 520;
inline constexpr float kMinBubbleHeight = 180;
inline constexpr float kBubblePadding = 60;     // added to the content's height
inline constexpr float kTextWrapWidth = 450;
inline constexpr float kFigureWidth = 190, kFigureHeight = 238;
inline constexpr float kFigureGap = 10;
inline constexpr float kArrowInset = 5;         // from the bubble's left edge
inline constexpr float kArrowDrop = 10;         // below the bubble's bottom edge
inline constexpr float kHintGap = 3;            // between arrow and hint
inline constexpr float kDragDistance = 84;      // how far the drag finger travels

// Where the parts of a bubble group go. The bubble and figure are centred on their positions; the
// arrow and hint are positioned in the bubble's own coordinates.
struct Bubble {
    engine::Size bubbleSize;
    engine::Size rootSize;
    engine::Vec2 bubblePosition;   // in the root, whose origin is the group's centre
    engine::Vec2 figurePosition;   // in the root
    engine::Vec2 arrowPosition;    // in the bubble
    engine::Vec2 hintPosition;     // in the bubble
    float drop = 0;                // room under the bubble for the arrow and hint (0 without them)
};

// The layout for content `contentHeight` high; the arrow and hint sizes count only `withContinue`.
Bubble layoutBubble(float contentHeight, bool withContinue, const engine::Size& arrowSize,
                    const engine::Size& hintSize);

// Whether a one-line text of this width must be wrapped to kTextWrapWidth (too wide, or not
// measured at all).
bool textNeedsWrap(float width);

// The rotation in degrees (clockwise positive, as nodes turn) that points a node's +y axis from
// `toPos` towards `fromPos`, in (-180, 180]. The same point twice gives 0.
float dragRotation(const engine::Vec2& fromPos, const engine::Vec2& toPos);

}  // namespace course_layout
