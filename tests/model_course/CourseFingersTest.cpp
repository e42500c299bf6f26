// The tapping and dragging fingers, stepped on the virtual clock.
#include <cmath>
#include <vector>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/Course.h"
#include "tests/model_course/CourseFixture.h"

using namespace engine;

namespace {

// Tolerance in points for positions reached by stepping actions, where float rounding adds up.
constexpr float kNear = 0.05f;

void expectNear(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
}

// Whether a node's drawing is upright on screen (its x axis along the world's x axis).
bool isUpright(const Node* node) {
    // The `b` and `c` terms carry rotation and skew. They are also 0 after a half turn or a
    // mirroring, so `a` and `d` must be positive as well.
    const AffineTransform t = node->getNodeToWorldTransform();
    return std::fabs(t.b) < 1e-4f && std::fabs(t.c) < 1e-4f && t.a > 0 && t.d > 0;
}

}  // namespace

using CourseFingersTest = CourseTest;

TEST_F(CourseFingersTest, TheTapFingerPressesTheOriginOncePerSecondAndTheLightFlashesOnTheLift) {
    Node* root = Course::createCourseTap(true);
    scene()->addChild(root);
    Node* finger = root->getChildByName("CourseFinger");
    Node* light = root->getChildByName("CourseTapLight");
    ASSERT_NE(finger, nullptr);
    ASSERT_NE(light, nullptr);
    // The anchor is the fingertip within the picture, so the finger's position is the point it
    // touches and scaling does not move the tip.
    EXPECT_EQ(finger->getAnchorPoint(), Vec2(0.165f, 0.884f));
    EXPECT_EQ(light->getPosition(), Vec2::ZERO);

    // The second pass finds the same starting values, which shows that each cycle restores what it
    // changed, including the light's scale and opacity while it is hidden.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        expectNear(finger->getPosition(), Vec2(25, -25), "raised");
        EXPECT_NEAR(finger->getScale(), 1.2f, 1e-3f);
        EXPECT_FALSE(light->isVisible());
        EXPECT_EQ(light->getOpacity(), 255);
        EXPECT_NEAR(light->getScale(), 1.0f, 1e-3f);

        // The cycle is stepped in quarters of 15 frames, 60 in all for one second: two for the
        // press, two for the lift with its light.
        frames(15);
        EXPECT_FALSE(light->isVisible()) << "dark while pressing";
        frames(15);
        expectNear(finger->getPosition(), Vec2::ZERO, "the tip on the tapped point");
        EXPECT_NEAR(finger->getScale(), 1.0f, 1e-3f);

        frames(15);
        EXPECT_TRUE(light->isVisible());
        // Half way through the flash the light has grown and faded only in part; the ranges leave
        // room for its exact course.
        EXPECT_GT(light->getScale(), 1.2f);
        EXPECT_LT(light->getScale(), 1.5f);
        EXPECT_LT(light->getOpacity(), 200);
        EXPECT_GT(light->getOpacity(), 25);

        frames(15);
    }
}

TEST_F(CourseFingersTest, TheTapFingerWithoutLightHasNoLight) {
    Node* root = Course::createCourseTap(false);
    EXPECT_EQ(root->getChildByName("CourseTapLight"), nullptr);
    // The finger is then the only child, so no hidden light is left behind.
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

TEST_F(CourseFingersTest, TheDragNodeStandsOnItsTargetTurnedTowardsTheStart) {
    Node* root = Course::createCourseDrag(Vec2(100, 100), Vec2(184, 100));
    scene()->addChild(root);
    Node* finger = root->getChildByName("CourseFinger");
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(root->getPosition(), Vec2(184, 100));
    // The root is turned so that its up axis points at the start, here to the left, and the finger
    // is turned back by the same angle to stay upright.
    EXPECT_NEAR(root->getRotation(), -90, 1e-3f);
    EXPECT_NEAR(finger->getRotation(), 90, 1e-3f);
    // The start lies exactly 84 from the target, so here the tip begins on the given point itself.
    expectNear(world(finger, finger->getAnchorPointInPoints()), Vec2(100, 100), "the tip starts on the start");
    EXPECT_TRUE(isUpright(finger));
}

// From any direction and distance the tip travels 84 points straight onto the target, upright.
TEST_F(CourseFingersTest, TheDragFingerTravelsEightyFourPointsOntoTheTargetFromTheStartsSide) {
    struct Case {
        Vec2 from, to;
    };
    // The distances are 84, 300, about 71 and 10, so the fixed travel is tested with starts both
    // farther away and nearer than 84.
    const std::vector<Case> cases = {{Vec2(100, 100), Vec2(184, 100)},
                                     {Vec2(300, 500), Vec2(300, 200)},
                                     {Vec2(50, 50), Vec2(0, 0)},
                                     {Vec2(400, 300), Vec2(410, 300)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y);
        Node* root = Course::createCourseDrag(c.from, c.to);
        scene()->addChild(root);
        Node* finger = root->getChildByName("CourseFinger");
        const Vec2 away = c.from - c.to;
        const float length = std::sqrt(away.x * away.x + away.y * away.y);
        // Scales the direction to length 84. For (400, 300) to (410, 300) this gives (326, 300),
        // well behind the start that was passed in.
        const Vec2 start = c.to + away * (84 / length);
        // A lambda, because the tip has to be worked out afresh after the finger has moved.
        auto tip = [&] { return world(finger, finger->getAnchorPointInPoints()); };
        expectNear(tip(), start, "start");
        EXPECT_TRUE(isUpright(finger));
        frames(25);   // 5/12 s
        expectNear(tip(), c.to, "end");
        EXPECT_TRUE(isUpright(finger));
        root->removeFromParent();
    }
}

TEST_F(CourseFingersTest, TheDragCycleUncoversTheTrailFadesAndStartsOverEveryOneAndAQuarterSeconds) {
    // With the start straight above the target the root is not turned, so the positions below can
    // be read in its own space without conversion.
    Node* root = Course::createCourseDrag(Vec2(0, 84), Vec2(0, 0));
    scene()->addChild(root);
    Node* finger = root->getChildByName("CourseFinger");
    auto* clip = dynamic_cast<ClippingNode*>(root->getChildByName("CourseDragClip"));
    ASSERT_NE(clip, nullptr);
    Node* stencil = clip->getStencil();
    Node* trail = clip->getChildByName("CourseDragTrail");
    ASSERT_NE(trail, nullptr);
    const float L = kDragLightHeight;
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.1f);
    // Without cascading, fading the clipping node would leave the trail inside it at full opacity.
    EXPECT_TRUE(clip->isCascadeOpacityEnabled());
    EXPECT_EQ(trail->getPosition(), Vec2(0, 0.5f * L));

    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        expectNear(finger->getPosition(), Vec2(0, 84), "finger at the start");
        // With a trail 60 high, the stencil begins at 90 and the trail is centred on 30. The
        // stencil slides down by one trail height while the finger travels, uncovering the trail
        // as it goes.
        expectNear(stencil->getPosition(), Vec2(0, 1.5f * L), "stencil above the trail");
        EXPECT_EQ(finger->getOpacity(), 255);
        EXPECT_EQ(clip->getOpacity(), 255);
        EXPECT_NEAR(finger->getScale(), 1.0f, 1e-3f);

        frames(25);   // the slide
        expectNear(finger->getPosition(), Vec2::ZERO, "finger at the target");
        expectNear(stencil->getPosition(), Vec2(0, 0.5f * L), "stencil over the trail");

        // 5/24 s is 12.5 frames at 60 a second, so 13 is the first whole frame with the lift
        // complete.
        frames(13);   // the lift (5/24 s), just done
        EXPECT_EQ(finger->getOpacity(), 0);
        EXPECT_EQ(clip->getOpacity(), 0);
        EXPECT_EQ(trail->getDisplayedOpacity(), 0) << "the trail fades with its clipping node";
        EXPECT_NEAR(finger->getScale(), 1.3f, 1e-3f);

        // 25 + 13 + 36 = 74 frames, and one more makes 75, the full 1.25 seconds. The next pass
        // then finds everything back at its start.
        frames(36);   // the pause, up to one frame before the cycle ends
        EXPECT_EQ(finger->getOpacity(), 0);
        frames(1);
    }
}

TEST_F(CourseFingersTest, NoOverlayPieceAddsItselfToTheRunningScene) {
    Node* content = Node::create();
    content->setContentSize(Size(100, 100));
    const std::vector<Node*> pieces = {Course::createCourseMsgNode("Swap", false, true),
                                       Course::createCourseBoxNode(content, false), Course::createCourseTap(true),
                                       Course::createCourseDrag(Vec2(0, 0), Vec2(84, 0))};
    // The pieces come back without a parent, so showing and placing them is left to the caller.
    for (Node* piece : pieces) EXPECT_EQ(piece->getParent(), nullptr);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}
