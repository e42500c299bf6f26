#pragma once
// The count badge on a large picture (the bag, the pre-level prop slots, the exchanges): the
// nine-slice "window-bag-amount.png", 45 high, as wide as its count plus 30 but at least 50, with
// the count in white at its centre, anchored by its bottom-right corner just beyond the picture's
// lower right corner.
#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Scale9Sprite;
}

// Where the badges sit on their picture, in the picture's normalised coordinates.
inline constexpr engine::Vec2 kBadgeCorner{1.05f, -0.03f};

// Adds the badge (child "CountBadge", its text child "Count") to `picture` and returns it.
engine::Scale9Sprite* attachCountBadge(engine::Node* picture, long long count);
// Shows another count on a badge made by attachCountBadge, resized by the same rule.
void setCountBadge(engine::Scale9Sprite* badge, long long count);
