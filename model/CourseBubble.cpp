// The message and box bubbles of the tutorials: content in a nine-slice bubble beside the guide.
#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/timeline/CSLoader.h"
#include "engine/ui/ScrollView.h"
#include "model/Course.h"
#include "model/CourseLayout.h"

using namespace engine;
using namespace course_layout;

namespace {

constexpr float kTextFontSize = 30;
constexpr float kHintFontSize = 18;
const Color4B kHintColor(127, 192, 245, 255);
// Only the one-point square at (22, 22) stretches both ways, so the corners keep their size
// however large the bubble gets.
const Rect kBubbleCapInsets(22, 22, 1, 1);

// The guide figure, looping its timeline. Its own listeners are dropped so the figure never takes
// a touch meant for the lesson.
Node* createGuideFigure() {
    TimelineNode* figure = CSLoader::createNode("course-role.csb");
    figure->removeAllListeners();
    ActionTimeline* timeline = CSLoader::createTimeline("course-role.csb");
    figure->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);
    // The layout reckons with exactly this size and places the figure by its centre, so the size
    // and the middle anchor must stay in step with layoutBubble.
    figure->setContentSize(Size(kFigureWidth, kFigureHeight));
    figure->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    figure->setName("CourseRole");
    return figure;
}

// Builds the group around `content` (already sized, shown `visibleHeight` high) and returns the
// root; the bubble is the root's child "CourseBubble".
Node* createBubbleGroup(Node* content, float visibleHeight, bool mirrored, const char* hintKey) {
    // The layout knows only one arrangement, figure on the right. Mirroring flips the whole root,
    // and whatever must stay readable is flipped back by the same factor: -1 times -1 gives 1.
    const float s = mirrored ? -1.0f : 1.0f;
    Node* root = Node::create();
    root->setScaleX(s);

    auto* bubble = Scale9Sprite::createWithSpriteFrameName("course-bg.png", kBubbleCapInsets);
    bubble->setName("CourseBubble");
    root->addChild(bubble);

    Sprite* arrow = nullptr;
    Label* hint = nullptr;
    if (hintKey) {
        arrow = Sprite::createWithSpriteFrameName("course-arrow.png");
        arrow->setName("CourseArrow");
        hint = Label::createWithSystemFont(LocalLanguage::getInstance()->localizedString(hintKey),
                                           CommonUtils::getSystemFont(false, FontRegular), kHintFontSize);
        hint->setTextColor(kHintColor);
        hint->setScaleX(s);
        hint->setName("CourseHint");
    }
    // The arrow and hint are created before this call because the layout needs their measured
    // sizes; they join the bubble only once their positions are known.
    const Bubble layout = layoutBubble(visibleHeight, hintKey != nullptr, arrow ? arrow->getContentSize() : Size::ZERO,
                                       hint ? hint->getContentSize() : Size::ZERO);

    bubble->setPreferredSize(layout.bubbleSize);
    bubble->setPosition(layout.bubblePosition);
    // This replaces the horizontal scale the content came with, so content that relies on its own
    // x scale would lose it.
    content->setScaleX(s);
    content->setPosition(layout.bubbleSize.width / 2, layout.bubbleSize.height / 2);
    bubble->addChild(content);
    // The arrow and hint are made together, so this one check covers both. The arrow is not
    // flipped back and turns with the group.
    if (arrow) {
        arrow->setPosition(layout.arrowPosition);
        bubble->addChild(arrow);
        hint->setPosition(layout.hintPosition);
        bubble->addChild(hint);
    }

    Node* figure = createGuideFigure();
    figure->setPosition(layout.figurePosition);
    root->addChild(figure);
    root->setContentSize(layout.rootSize);
    return root;
}

// Tall content goes into a vertical scroll view half the window high, starting at its top.
Node* scrollingContent(Node* content, float viewHeight) {
    const Size contentSize = content->getContentSize();
    Layer* holder = Layer::create();
    holder->setContentSize(contentSize);
    // The content sits in the middle of its holder only if its anchor is its own middle;
    // createBubbleGroup counts on the same when it places unscrolled content.
    content->setPosition(contentSize.width / 2, contentSize.height / 2);
    holder->addChild(content);

    ScrollView* view = ScrollView::create(Size(kTextWrapWidth, viewHeight), holder);
    view->setDirection(ScrollView::Direction::VERTICAL);
    // The view is given the full content size, not the part it shows, which is why the visible
    // height travels to createBubbleGroup as a separate argument.
    view->setContentSize(contentSize);
    // With y pointing up, an offset of 0 would show the bottom of the content. Content 700 high in
    // a view of 480 needs -220 to bring its top edge into line.
    view->setContentOffset(view->minContainerOffset(), false);
    // Without this the view would be placed by its lower left corner and the middle anchor set
    // next would not count.
    view->setIgnoreAnchorPointForPosition(false);
    view->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    view->setName("CourseScroll");
    return view;
}

// Claims the touches that begin on the bubble, so scrolling its content never reaches the board.
void keepTouchesOnBubble(Node* bubble) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [bubble](Touch* touch, Event*) {
        Node* parent = bubble->getParent();
        // The bounding box is in the parent's coordinates, so the touch is converted to the
        // parent's space, which also undoes the mirroring. A bubble without a parent claims
        // nothing.
        return parent && bubble->getBoundingBox().containsPoint(parent->convertTouchToNodeSpace(touch));
    };
    // Bound to the bubble, the listener is removed along with it, so the captured pointer is not
    // used afterwards. The scroll view inside is drawn above the bubble and gets its touches
    // first.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, bubble);
}

}  // namespace

Node* Course::createCourseMsgNode(const std::string& text, bool mirrored, bool withContinue) {
    Label* label = Label::createWithSystemFont(text, CommonUtils::getSystemFont(false, FontRegular), kTextFontSize);
    // The label is measured as one line first. A height of 0 lets it grow with the wrapped lines,
    // so its height may be read only after this step.
    if (textNeedsWrap(label->getContentSize().width)) label->setDimensions(kTextWrapWidth, 0);
    label->setName("CourseText");
    return createBubbleGroup(label, label->getContentSize().height, mirrored, withContinue ? "CourseContinue" : nullptr);
}

Node* Course::createCourseBoxNode(Node* boxContent, bool mirrored) {
    const float halfWindow = Director::getInstance()->getWinSize().height / 2;
    // In a window 960 high, content of 480 is shown as it is, while content of 481 scrolls in a
    // view of 480 and the padding makes the bubble 540 high.
    const bool scrolls = boxContent->getContentSize().height > halfWindow;
    Node* shown = scrolls ? scrollingContent(boxContent, halfWindow) : boxContent;
    const float visibleHeight = scrolls ? halfWindow : boxContent->getContentSize().height;
    Node* root = createBubbleGroup(shown, visibleHeight, mirrored, "CourseContinueSpace");
    // The bubble is found by the name createBubbleGroup gives it; the two must change together.
    keepTouchesOnBubble(root->getChildByName("CourseBubble"));
    return root;
}
