// The geometry of the bubble group and of the drag finger, computed apart from any node.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/CourseLayout.h"

using namespace course_layout;
using engine::Size;
using engine::Vec2;

TEST(CourseLayoutTest, TheBubbleIsFixedWideAndGrowsWithItsContentAboveAMinimumHeight) {
    struct Case {
        float contentHeight;
        float bubbleHeight;
    };
    for (const Case& c : std::vector<Case>{{0, 180}, {36, 180}, {120, 180}, {121, 181}, {500, 560}}) {
        const Bubble layout = layoutBubble(c.contentHeight, false, Size::ZERO, Size::ZERO);
        EXPECT_EQ(layout.bubbleSize.width, 520) << c.contentHeight;
        EXPECT_EQ(layout.bubbleSize.height, c.bubbleHeight) << c.contentHeight;
        EXPECT_EQ(layout.drop, 0);
    }
}

// Whatever the sizes, the group is centred on the origin: the bubble at the left end and the
// guide at the right with 10 between them, both standing on the bottom line (the bubble raised by
// the room its arrow and hint need), and the root just large enough for both.
TEST(CourseLayoutTest, TheGroupIsCentredWithBubbleAndGuideOnOneBottomLine) {
    struct Case {
        float contentHeight;
        bool withContinue;
        Size arrow, hint;
        float drop;
    };
    const std::vector<Case> cases = {
        {36, false, Size(30, 20), Size(100, 24), 0},
        {36, true, Size(30, 20), Size(100, 24), 12 + 20},   // the hint is the taller
        {36, true, Size(30, 40), Size(100, 24), 20 + 30},   // the arrow is the taller
        {400, true, Size(30, 20), Size(100, 24), 32},       // the bubble is taller than the guide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentHeight);
        const Bubble l = layoutBubble(c.contentHeight, c.withContinue, c.arrow, c.hint);
        EXPECT_FLOAT_EQ(l.drop, c.drop);
        EXPECT_FLOAT_EQ(l.rootSize.width, 520 + 190 + 10);
        EXPECT_FLOAT_EQ(l.rootSize.height, std::max(l.bubbleSize.height + c.drop, 238.0f));
        const float left = -l.rootSize.width / 2, bottom = -l.rootSize.height / 2;
        EXPECT_FLOAT_EQ(l.bubblePosition.x - l.bubbleSize.width / 2, left);
        EXPECT_FLOAT_EQ(l.figurePosition.x + 190 / 2.0f, -left);
        EXPECT_FLOAT_EQ((l.figurePosition.x - 95) - (l.bubblePosition.x + 260), 10);
        EXPECT_FLOAT_EQ(l.figurePosition.y - 119, bottom);
        EXPECT_FLOAT_EQ(l.bubblePosition.y - l.bubbleSize.height / 2, bottom + c.drop);
        EXPECT_LE(l.bubblePosition.y + l.bubbleSize.height / 2, -bottom + 1e-3f);
        if (!c.withContinue) continue;
        // The arrow hangs 10 under the bubble's bottom edge, 5 in from its left; the hint follows
        // 3 to its right on the same middle line, and both fit into the drop.
        EXPECT_FLOAT_EQ(l.arrowPosition.x - c.arrow.width / 2, 5);
        EXPECT_FLOAT_EQ(l.arrowPosition.y + c.arrow.height / 2, -10);
        EXPECT_FLOAT_EQ((l.hintPosition.x - c.hint.width / 2) - (l.arrowPosition.x + c.arrow.width / 2), 3);
        EXPECT_FLOAT_EQ(l.hintPosition.y, l.arrowPosition.y);
        EXPECT_FLOAT_EQ(-l.drop, std::min(l.arrowPosition.y - c.arrow.height / 2, l.hintPosition.y - c.hint.height / 2));
    }
}

TEST(CourseLayoutTest, OnlyTextsWiderThanTheBubbleLineOrUnmeasuredAreWrapped) {
    EXPECT_TRUE(textNeedsWrap(600));
    EXPECT_TRUE(textNeedsWrap(450.5f));
    EXPECT_TRUE(textNeedsWrap(0));
    EXPECT_FALSE(textNeedsWrap(450));
    EXPECT_FALSE(textNeedsWrap(300));
}

TEST(CourseLayoutTest, TheDragTurnPointsTheNodesUpAxisTowardsTheStart) {
    struct Case {
        Vec2 from, to;
        float rotation;
    };
    const std::vector<Case> cases = {
        {Vec2(100, 100), Vec2(184, 100), -90},   // from the left
        {Vec2(184, 100), Vec2(100, 100), 90},    // from the right
        {Vec2(0, 84), Vec2(0, 0), 0},            // from above
        {Vec2(0, -300), Vec2(0, 0), 180},        // from below
        {Vec2(50, 50), Vec2(0, 0), 45},
        {Vec2(-50, -50), Vec2(0, 0), -135},
        {Vec2(7, 7), Vec2(7, 7), 0},             // no direction: no turn
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(dragRotation(c.from, c.to), c.rotation, 1e-3f)
            << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")";
    }
}
