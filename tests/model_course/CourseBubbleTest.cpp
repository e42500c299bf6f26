// The message and box bubbles as nodes: wrapping, sizes, the continue hint, mirroring, the guide,
// scrolling of tall content and the touches the bubble keeps.
#include <algorithm>
#include <string>

#include "common/CommonUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "model/Course.h"
#include "tests/model_course/CourseFixture.h"

using namespace engine;

namespace {

// Measures with the same font and size 30 that the bubble text is checked for below, and with no
// dimensions set, so the width is that of one unbroken line.
float singleLineWidth(const std::string& text) {
    Label* probe = Label::createWithSystemFont(text, CommonUtils::getSystemFont(false, FontRegular), 30);
    return probe->getContentSize().width;
}

// Words added until the text is about `width` wide on one line.
std::string textOfWidth(float width) {
    // Growth stops before the word that would pass `width`, so the result is at most one " fish"
    // short of it. A width too small for even one added word still returns "Swap".
    std::string text = "Swap";
    while (singleLineWidth(text + " fish") <= width) text += " fish";
    return text;
}

// Looks among the direct children only, so `root` must be the group node that the Course functions
// return.
Scale9Sprite* bubbleOf(Node* root) { return root->getChildByName<Scale9Sprite*>("CourseBubble"); }

// Counts the touches that reach the board beneath an overlay.
struct BoardBelow {
    // Goes up once per touch that begins on the board; moves and ends are not counted.
    int touches = 0;
    // The board sits at z-order -1 and its listener takes its priority from the scene graph, so
    // overlays at the default order are asked first and a touch they swallow never arrives here.
    explicit BoardBelow(Node* scene) {
        Node* board = Node::create();
        scene->addChild(board, -1);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // The listener keeps a pointer to this object, so the object must stay in place, uncopied,
        // for as long as touches are sent.
        listener->onTouchBegan = [this](Touch*, Event*) { ++touches; return true; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, board);
    }
};

}  // namespace

using CourseBubbleTest = CourseTest;

TEST_F(CourseBubbleTest, WideTextsWrapAtTheBubbleLineAndShortOnesKeepOneLine) {
    struct Case {
        float textWidth;
        bool wraps;
    };
    // The two widths lie well to either side of the 450 line, so stopping up to a word short in
    // textOfWidth cannot change which case is tested.
    for (const Case& c : {Case{600, true}, Case{300, false}}) {
        SCOPED_TRACE(c.textWidth);
        const std::string text = textOfWidth(c.textWidth);
        Node* root = Course::createCourseMsgNode(text, false, false);
        auto* label = findNodeByPath(root, "CourseBubble/CourseText");
        auto* textLabel = dynamic_cast<Label*>(label);
        ASSERT_NE(textLabel, nullptr);
        EXPECT_EQ(textLabel->getString(), text);
        EXPECT_EQ(textLabel->getSystemFontName(), "PingFangSC-Regular");
        EXPECT_EQ(textLabel->getSystemFontSize(), 30);
        EXPECT_EQ(textLabel->getStringNumLines() > 1, c.wraps);
        // A width of 0 means that no line width was set, which leaves a short text at its natural
        // size.
        EXPECT_EQ(textLabel->getDimensions().width, c.wraps ? 450 : 0);
        EXPECT_LE(textLabel->getContentSize().width, 450);

        Scale9Sprite* bubble = bubbleOf(root);
        EXPECT_EQ(bubble->getCapInsets().origin, Vec2(22, 22));
        // Only the one-point patch at (22, 22) stretches, so the rounded edge of the picture keeps
        // its shape at any bubble size.
        EXPECT_EQ(bubble->getCapInsets().size, Size(1, 1));
        // The width is fixed: the 450 line leaves (520 - 450) / 2 = 35 on each side.
        EXPECT_EQ(bubble->getPreferredSize().width, 520);
        // The text gets 60 of height in all as margin, with 180 as the least. A text 36 high would
        // ask for 96 and get 180; one 200 high gets 260.
        EXPECT_FLOAT_EQ(bubble->getPreferredSize().height, std::max(textLabel->getContentSize().height + 60, 180.0f));
        EXPECT_EQ(textLabel->getPosition(), Vec2(260, bubble->getPreferredSize().height / 2));
    }
}

TEST_F(CourseBubbleTest, AnEmptyTextIsGivenTheBubbleLine) {
    Node* root = Course::createCourseMsgNode("", false, false);
    auto* label = findNodeByPath(root, "CourseBubble/CourseText");
    // An empty text measures 0 wide, which the layout treats as unmeasured and therefore wraps, so
    // the label has the full line width although it shows nothing.
    EXPECT_EQ(dynamic_cast<Label*>(label)->getDimensions().width, 450);
    EXPECT_EQ(bubbleOf(root)->getPreferredSize(), Size(520, 180));
}

TEST_F(CourseBubbleTest, TheContinueHintHangsUnderTheBubbleAndRaisesIt) {
    Node* plain = Course::createCourseMsgNode("Swap the fish", false, false);
    EXPECT_EQ(findNodeByPath(plain, "CourseBubble/CourseArrow"), nullptr);
    EXPECT_EQ(findNodeByPath(plain, "CourseBubble/CourseHint"), nullptr);
    // The bubble's 520, a gap of 10 and the guide's 190 make 720; the height is the guide's 238,
    // as the bubble is only 180 high.
    EXPECT_EQ(plain->getContentSize(), Size(720, 238));

    Node* root = Course::createCourseMsgNode("Swap the fish", false, true);
    auto* arrow = findNodeByPath(root, "CourseBubble/CourseArrow");
    auto* hint = dynamic_cast<Label*>(findNodeByPath(root, "CourseBubble/CourseHint"));
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getString(), "Tap to continue");
    EXPECT_EQ(hint->getSystemFontSize(), 18);
    EXPECT_EQ(hint->getTextColor(), Color4B(127, 192, 245, 255));
    // Positions are in the bubble's space, with its lower left corner as origin. For the 30 by 20
    // arrow this is (20, -20): left edge 5 in, top edge 10 below the bubble.
    EXPECT_EQ(arrow->getPosition(), Vec2(kArrowWidth / 2 + 5, -10 - kArrowHeight / 2));
    // Written from the hint's measured width because the font decides it; the hint's left edge
    // comes out at 20 + 15 + 3 = 38.
    EXPECT_FLOAT_EQ(hint->getPositionX(), arrow->getPositionX() + kArrowWidth / 2 + hint->getContentSize().width / 2 + 3);

    // The bubble stands higher by the room the arrow and hint take; the guide stays on the bottom.
    Scale9Sprite* bubble = bubbleOf(root);
    // From the bubble's edge down: the gap of 10, half the arrow to reach the shared middle line,
    // then half of the taller piece. A hint 24 high would give 10 + 10 + 12 = 32.
    const float drop = std::max(kArrowHeight, hint->getContentSize().height) / 2 + 10 + kArrowHeight / 2;
    // The children are placed around the root's origin, so its lower edge lies at minus half its
    // height.
    const float bottom = -root->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(bubble->getBoundingBox().getMinY(), bottom + drop);
    EXPECT_FLOAT_EQ(root->getChildByName("CourseRole")->getBoundingBox().getMinY(), bottom);
}

TEST_F(CourseBubbleTest, AMirroredGroupSwapsSidesButItsTextsStillReadForwards) {
    struct Case {
        bool mirrored;
        bool guideOnTheRight;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.mirrored);
        Node* root = Course::createCourseMsgNode("Swap the fish", c.mirrored, true);
        root->setPosition(384, 683);
        scene()->addChild(root);
        // The whole group is mirrored by one negative scale on the root, which is why anything
        // that must stay readable needs a flip of its own.
        EXPECT_EQ(root->getScaleX(), c.mirrored ? -1 : 1);
        Node* guide = root->getChildByName("CourseRole");
        Node* bubble = root->getChildByName("CourseBubble");
        // Centre points are compared, (95, 119) being half of the guide's 190 by 238, because
        // mirroring leaves a centre inside its node while it swaps the edges.
        const float guideX = world(guide, Vec2(95, 119)).x;
        const float bubbleX = world(bubble, Vec2(260, 0)).x;
        EXPECT_EQ(guideX > bubbleX, c.guideOnTheRight);
        for (const char* name : {"CourseBubble/CourseText", "CourseBubble/CourseHint"}) {
            Node* label = findNodeByPath(root, name);
            // The `a` term is the horizontal scale through all parents. Under a root at -1 it is
            // positive only if a second flip further down cancels the first.
            EXPECT_GT(label->getNodeToWorldTransform().a, 0) << name << " reads left to right";
        }
        root->removeFromParent();
    }
}

TEST_F(CourseBubbleTest, TheGuideIsSizedCentredAndLoopsItsTimeline) {
    Node* root = Course::createCourseMsgNode("Swap the fish", false, false);
    scene()->addChild(root);
    Node* guide = root->getChildByName("CourseRole");
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getContentSize(), Size(190, 238));
    EXPECT_EQ(guide->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The test timeline turns its body from 0 to 10 degrees over its length: half way through the
    // fourth pass it stands near the middle again, not on the last frame.
    frames(3 * kGuideFrames + kGuideFrames / 2);
    Node* body = guide->getChildByName("Body");
    ASSERT_NE(body, nullptr);
    // Half a pass is 12 of 24 frames, about 5 degrees. A timeline that stopped after its first
    // pass would stand at 10, and the wide bounds allow for a frame more or less.
    EXPECT_GT(body->getRotation(), 1);
    EXPECT_LT(body->getRotation(), 9);
}

TEST_F(CourseBubbleTest, BoxContentScrollsOnlyWhenTallerThanHalfTheWindow) {
    // The heights below are chosen around half of this, 683: content of 400 fits and content of
    // 800 must scroll.
    ASSERT_EQ(Director::getInstance()->getWinSize().height, 1366);
    Node* shortContent = Node::create();
    shortContent->setContentSize(Size(400, 400));
    Node* shortBox = Course::createCourseBoxNode(shortContent, false);
    // Short content becomes a direct child of the bubble, with no scroll view between them.
    EXPECT_EQ(shortContent->getParent(), bubbleOf(shortBox));
    EXPECT_EQ(bubbleOf(shortBox)->getPreferredSize(), Size(520, 460));
    EXPECT_EQ(shortContent->getPosition(), Vec2(260, 230));

    Node* tallContent = Node::create();
    tallContent->setContentSize(Size(400, 800));
    Node* tallBox = Course::createCourseBoxNode(tallContent, true);
    auto* view = dynamic_cast<ScrollView*>(findNodeByPath(tallBox, "CourseBubble/CourseScroll"));
    ASSERT_NE(view, nullptr);
    // The view takes the full text line of 450 in width, although the content is only 400 wide,
    // and is cut to half the window in height.
    EXPECT_EQ(view->getViewSize(), Size(450, 683));
    EXPECT_EQ(view->getContentSize(), Size(400, 800));
    EXPECT_EQ(view->getDirection(), ScrollView::Direction::VERTICAL);
    // An offset of 0 would show the bottom end of the content. 683 - 800 = -117 lowers it until
    // its top meets the top of the view.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 683 - 800) << "starts at the content's top";
    EXPECT_EQ(tallContent->getPosition(), Vec2(200, 400));
    // The view carries the counter-flip for its content, since this box was made mirrored.
    EXPECT_EQ(view->getScaleX(), -1);
    // The bubble grows with the view and not with the content: 683 + 60 = 743.
    EXPECT_EQ(bubbleOf(tallBox)->getPreferredSize(), Size(520, 743));
    // Centred in the bubble.
    const Rect viewBox = view->getBoundingBox();
    // The bounding box is used because it allows for the view's scale of -1, whatever its anchor.
    EXPECT_FLOAT_EQ(viewBox.getMidX(), 260);
    EXPECT_FLOAT_EQ(viewBox.getMidY(), 743 / 2.0f);

    auto* hint = dynamic_cast<Label*>(findNodeByPath(tallBox, "CourseBubble/CourseHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getString(), "Tap outside the box to continue");
    // The hint row belongs to every box, so the short one has it as well.
    EXPECT_NE(findNodeByPath(shortBox, "CourseBubble/CourseArrow"), nullptr);
}

TEST_F(CourseBubbleTest, TheBoxKeepsTouchesOnItsBubbleFromTheBoardAndLetsOthersThrough) {
    BoardBelow board(scene());
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        // One board serves both passes, so its count starts again for each.
        board.touches = 0;
        Node* content = Node::create();
        content->setContentSize(Size(400, 900));
        Node* box = Course::createCourseBoxNode(content, mirrored);
        box->setPosition(384, 683);
        scene()->addChild(box);
        frames(1);

        Node* bubble = bubbleOf(box);
        // The 450 wide view spans 35 to 485 in the bubble, so x = 510 lies on the bare margin,
        // where only the bubble itself can stop the touch.
        tap(world(bubble, Vec2(510, 10)));   // on the bubble, outside the scroll view
        EXPECT_EQ(board.touches, 0);

        auto* view = dynamic_cast<ScrollView*>(findNodeByPath(box, "CourseBubble/CourseScroll"));
        const float startOffset = view->getContentOffset().y;
        // Taking the view's middle, 225 of 450, gives the same world point whether or not the view
        // is flipped.
        const Vec2 inView = world(view, Vec2(225, 300));
        // Dragging upwards raises the offset from its start at 683 - 900 = -217, which brings
        // lower content into view.
        drag(inView, inView + Vec2(0, 100));
        EXPECT_GT(view->getContentOffset().y, startOffset) << "the content scrolled";
        EXPECT_EQ(board.touches, 0);

        // A count of exactly 1 also confirms that the board was listening all along, so the zeros
        // above are due to the bubble.
        tap(Vec2(10, 10));   // far from the bubble
        EXPECT_EQ(board.touches, 1);
        // The next pass adds a box at the same place, and this one would otherwise still take its
        // touches.
        box->removeFromParent();
    }
}
