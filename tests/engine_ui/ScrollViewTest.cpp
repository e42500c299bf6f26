#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Harness.h"

using namespace engine;

namespace {

struct OffsetLog : ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    std::vector<Vec2> offsets;
};

// Clip and fill calls in order.
struct ClipRecorder : Renderer {
    void pushClip(const Rect& r) override { calls.push_back("push"), clips.push_back(r); }
    void popClip() override { calls.push_back("pop"); }
    void fillRect(const AffineTransform&, const Rect&, const Color4B&) override { calls.push_back("fill"); }
    std::vector<std::string> calls;
    std::vector<Rect> clips;
};

class ScrollViewTest : public HarnessTest {
protected:
    // A 300 × 400 view at (100, 200) over 300 × 1000 of content, in the running scene.
    ScrollView* makeView(ScrollView::Direction direction = ScrollView::Direction::VERTICAL, bool bounce = false) {
        ScrollView* view = ScrollView::create(Size(300, 400));
        view->setContentSize(Size(300, 1000));
        view->setDirection(direction);
        view->setBounceable(bounce);
        view->setPosition(Vec2(100, 200));
        view->setDelegate(&log);
        scene()->addChild(view);
        return view;
    }
    OffsetLog log;
};

TEST_F(ScrollViewTest, ContentSizeIsTheContainersAndTheViewKeepsItsSize) {
    ScrollView* view = makeView();
    EXPECT_TRUE(view->getContentSize().equals(Size(300, 1000)));
    EXPECT_TRUE(view->getContainer()->getContentSize().equals(Size(300, 1000)));
    EXPECT_TRUE(view->getViewSize().equals(Size(300, 400)));
    EXPECT_TRUE(view->getBoundingBox().size.equals(Size(300, 400)));
}

TEST_F(ScrollViewTest, OffsetRangeAndClampingWithoutBounce) {
    struct Case {
        const char* what;
        ScrollView::Direction direction;
        Size content;
        Vec2 asked, expected;
    };
    const Case cases[] = {
        {"vertical, in range", ScrollView::Direction::VERTICAL, {300, 1000}, {0, -250}, {0, -250}},
        {"vertical, past the top of the content", ScrollView::Direction::VERTICAL, {300, 1000}, {0, -900}, {0, -600}},
        {"vertical, past the bottom", ScrollView::Direction::VERTICAL, {300, 1000}, {0, 50}, {0, 0}},
        // A vertical view leaves the other axis alone.
        {"vertical, x untouched", ScrollView::Direction::VERTICAL, {300, 1000}, {7, -100}, {7, -100}},
        // Content shorter than the view: the minimum wins, its top stays at the view's top.
        {"short content", ScrollView::Direction::VERTICAL, {300, 100}, {0, 0}, {0, 300}},
        {"horizontal", ScrollView::Direction::HORIZONTAL, {900, 400}, {-700, 0}, {-600, 0}},
        // Narrower than the view: its left edge stays at the view's left.
        {"narrow content", ScrollView::Direction::HORIZONTAL, {100, 400}, {-50, 0}, {0, 0}},
        {"narrow content pushed right", ScrollView::Direction::HORIZONTAL, {100, 400}, {120, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollView* view = makeView(c.direction);
        view->setContentSize(c.content);
        view->setContentOffset(c.asked);
        EXPECT_TRUE(view->getContentOffset().equals(c.expected))
            << view->getContentOffset().x << ", " << view->getContentOffset().y;
        view->removeFromParent();
    }
    ScrollView* view = makeView();
    EXPECT_TRUE(view->minContainerOffset().equals(Vec2(0, -600)));
    EXPECT_TRUE(view->maxContainerOffset().equals(Vec2(0, 0)));
    view->getContainer()->setScale(2);
    EXPECT_TRUE(view->minContainerOffset().equals(Vec2(-300, -1600)));
}

TEST_F(ScrollViewTest, BounceableViewKeepsAnOffsetOutsideTheRange) {
    ScrollView* view = makeView(ScrollView::Direction::VERTICAL, true);
    view->setContentOffset(Vec2(0, 80));
    EXPECT_TRUE(view->getContentOffset().equals(Vec2(0, 80)));
}

TEST_F(ScrollViewTest, DelegateHearsEveryProgrammaticChange) {
    ScrollView* view = makeView();
    view->setContentOffset(Vec2(0, -100));
    view->setContentOffset(Vec2(0, -200));
    ASSERT_EQ(log.offsets.size(), 2u);
    EXPECT_TRUE(log.offsets[1].equals(Vec2(0, -200)));
}

TEST_F(ScrollViewTest, AnimatedOffsetEasesOutAndLandsExactly) {
    ScrollView* view = makeView();
    view->setContentOffset(Vec2(0, -600), true);
    EXPECT_TRUE(view->getContentOffset().equals(Vec2(0, 0)));   // nothing moves before the next frame
    EXPECT_TRUE(view->isScrolling());
    frames(4);   // a little under half of 0.15 s
    const float y = view->getContentOffset().y;
    EXPECT_LT(y, -300);   // ease-out: more than half the way in the first half
    EXPECT_GT(y, -600);
    advance(0.15);
    EXPECT_TRUE(view->getContentOffset().equals(Vec2(0, -600)));
    EXPECT_FALSE(view->isScrolling());
    EXPECT_GE(log.offsets.size(), 5u);   // the delegate heard the steps
    EXPECT_TRUE(log.offsets.back().equals(Vec2(0, -600)));
}

TEST_F(ScrollViewTest, AnAnimatedOffsetOutOfRangeIsClampedWithoutBounce) {
    ScrollView* view = makeView();
    view->setContentOffset(Vec2(0, -5000), true);
    advance(0.2);
    EXPECT_TRUE(view->getContentOffset().equals(Vec2(0, -600)));
}

TEST_F(ScrollViewTest, ANonAnimatedOffsetCancelsARunningAnimation) {
    ScrollView* view = makeView();
    view->setContentOffset(Vec2(0, -600), true);
    frames(2);
    view->setContentOffset(Vec2(0, -50));
    advance(0.2);
    EXPECT_TRUE(view->getContentOffset().equals(Vec2(0, -50)));
}

TEST_F(ScrollViewTest, DragMovesTheContainerAlongItsDirectionOnly) {
    ScrollView* view = makeView();
    view->setContentOffset(Vec2(0, -300));
    touchDown(Vec2(250, 400));
    touchMove(Vec2(250, 430));   // past the threshold: the drag starts here
    touchMove(Vec2(290, 480));   // 50 up, 40 sideways
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->getContentOffset().equals(Vec2(0, -250)));
    EXPECT_TRUE(log.offsets.back().equals(Vec2(0, -250)));   // drags tell the delegate too
    touchUp(Vec2(290, 480));
    EXPECT_FALSE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved());
}

TEST_F(ScrollViewTest, AMovementWithinTheThresholdIsStillATap) {
    ScrollView* view = makeView();
    view->setContentOffset(Vec2(0, -300));
    const size_t heard = log.offsets.size();
    touchDown(Vec2(250, 400));
    touchMove(Vec2(250 + ScrollView::kDragThreshold * 0.6f, 400 + ScrollView::kDragThreshold * 0.6f));
    touchUp(Vec2(250 + ScrollView::kDragThreshold * 0.6f, 400 + ScrollView::kDragThreshold * 0.6f));
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_TRUE(view->getContentOffset().equals(Vec2(0, -300)));
    EXPECT_EQ(log.offsets.size(), heard);
}

TEST_F(ScrollViewTest, DraggingPastTheEndsClampsWithoutBounceAndSettlesBackWithIt) {
    for (bool bounce : {false, true}) {
        SCOPED_TRACE(bounce ? "bounceable" : "not bounceable");
        ScrollView* view = makeView(ScrollView::Direction::VERTICAL, bounce);
        view->setContentOffset(Vec2(0, -100));
        touchDown(Vec2(250, 300));
        touchMove(Vec2(250, 320));
        touchMove(Vec2(250, 520));   // 200 up: 100 past the end
        EXPECT_FLOAT_EQ(view->getContentOffset().y, bounce ? 100 : 0);
        touchUp(Vec2(250, 520));
        advance(0.2);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
        view->removeFromParent();
    }
}

TEST_F(ScrollViewTest, MovedFlagHoldsForListenersThatSeeTheSameTouchEndAfterwards) {
    ScrollView* view = makeView();
    // A non-swallowing listener on a node in the container: it is drawn above the view, so it hears
    // the end of the touch before the view does, and asks the view whether the touch dragged.
    Node* cell = Node::create();
    cell->setContentSize(Size(300, 1000));
    view->getContainer()->addChild(cell);
    std::vector<bool> movedAtEnd;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch*, Event*) { movedAtEnd.push_back(view->isTouchMoved()); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cell);

    drag(Vec2(250, 300), Vec2(250, 500));
    tap(Vec2(250, 300));
    EXPECT_EQ(movedAtEnd, (std::vector<bool>{true, false}));
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrWhileHiddenAreLeftToOthers) {
    ScrollView* view = makeView();
    int below = 0;
    auto* under = EventListenerTouchOneByOne::create();
    under->onTouchBegan = [&](Touch*, Event*) { ++below; return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(under, 10);

    drag(Vec2(50, 300), Vec2(50, 500));   // left of the view
    EXPECT_EQ(below, 1);
    view->setVisible(false);
    drag(Vec2(250, 300), Vec2(250, 500));
    EXPECT_EQ(below, 2);
    EXPECT_TRUE(view->getContentOffset().equals(Vec2(0, 0)));
    view->setVisible(true);
    drag(Vec2(250, 300), Vec2(250, 500));
    EXPECT_EQ(below, 2);
}

TEST_F(ScrollViewTest, ViewRectIsInWorldSpace) {
    Node* parent = Node::create();
    parent->setPosition(Vec2(10, 20));
    parent->setScale(2);
    scene()->addChild(parent);
    ScrollView* view = ScrollView::create(Size(300, 400));
    view->setPosition(Vec2(100, 200));
    parent->addChild(view);
    EXPECT_TRUE(view->getViewRect().equals(Rect(210, 420, 600, 800)));
}

TEST_F(ScrollViewTest, ContainerIsDrawnInsideAClipOfTheViewRect) {
    ScrollView* view = makeView();
    view->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 300, 1000));   // goes into the container
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 1u);
    ClipRecorder recorder;
    scene()->visit(recorder, AffineTransform::identity());
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"push", "fill", "pop"}));
    ASSERT_EQ(recorder.clips.size(), 1u);
    EXPECT_TRUE(recorder.clips[0].equals(Rect(100, 200, 300, 400)));
}

}  // namespace
