// Progress timers, clipping nodes, render textures, parallax nodes, particle systems and streaks.
#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine_draw/DrawFixture.h"

using namespace engine;

namespace {

using DrawingNodesTest = DrawTest;

// The size is set by hand, so the expected rectangles do not depend on any picture file.
Sprite* boxSprite(const char* name, float w, float h) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    sprite->setContentSize(Size(w, h));
    return sprite;
}

TEST_F(DrawingNodesTest, ProgressBarShowsItsShareFromTheMidpoint) {
    ProgressTimer* bar = ProgressTimer::create(boxSprite("bar.png", 200, 20));
    bar->setType(ProgressTimer::Type::BAR);
    // With the midpoint on the left edge and change only along x, the bar fills from left to
    // right: 25 percent of 200 is a width of 50 at full height.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    struct Case {
        float set, kept;
        Rect shown;
    };
    // The last two rows show the clamping to 0..100: -5 is kept as 0 and shows nothing, 140 is
    // kept as 100 and shows the whole bar.
    for (Case c : {Case{25, 25, Rect(0, 0, 50, 20)}, Case{-5, 0, Rect::ZERO}, Case{140, 100, Rect(0, 0, 200, 20)}}) {
        bar->setPercentage(c.set);
        EXPECT_EQ(bar->getPercentage(), c.kept);
        EXPECT_EQ(bar->getVisibleRect(), c.shown) << c.set;
    }
    // The midpoint divides the hidden part between the two sides: at 50 percent, 100 of the 200
    // points are hidden and half of them lie on the left, so the visible part starts at 50.
    bar->setMidpoint(Vec2(0.5f, 0.5f));
    bar->setPercentage(50);
    EXPECT_EQ(bar->getVisibleRect(), Rect(50, 0, 100, 20)) << "grows both ways from the middle";
    // The percentage is still 50, which now applies to the height: 10 of 20 points.
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(0, 1));
    EXPECT_EQ(bar->getVisibleRect(), Rect(0, 0, 200, 10)) << "vertical from the bottom";

    bar->setPosition(100, 100);
    scene()->addChild(bar);
    // The bar is centred on (100, 100), so its corner is at (100 - 100, 100 - 10) = (0, 90), and
    // the clip is the visible 200 × 10 part moved there. The clip has to be popped after the
    // sprite, or it would also cut whatever is drawn next.
    DrawLog log = drawScene();
    ASSERT_EQ(log.calls.size(), 3u);
    EXPECT_EQ(log.calls[0].kind, "clip");
    EXPECT_EQ(log.calls[0].rect, Rect(0, 90, 200, 10));
    EXPECT_EQ(log.calls[1].kind, "placeholder");
    EXPECT_EQ(log.calls[2].kind, "pop");

    bar->setPercentage(0);
    // The tween starts from the current percentage, which was just set to 0, so halfway is 40.
    bar->runAction(ProgressTo::create(0.5f, 80));
    frames(15);
    EXPECT_NEAR(bar->getPercentage(), 40, 1e-3);
    frames(15);
    EXPECT_EQ(bar->getPercentage(), 80);
}

TEST_F(DrawingNodesTest, ClippingNodesClipToTheStencilOrOutsideIt) {
    Sprite* mask = boxSprite("player-mask.png", 40, 40);
    mask->setPosition(0, 0);  // centred on the clipping node
    ClippingNode* clip = ClippingNode::create(mask);
    clip->setAlphaThreshold(0.1f);
    clip->setPosition(200, 300);
    clip->addChild(boxSprite("player-pic.png", 108, 108));
    scene()->addChild(clip);

    DrawLog log = drawScene();
    ASSERT_EQ(log.calls.size(), 3u) << "the stencil itself is not drawn";
    EXPECT_EQ(log.calls[0].kind, "clip");
    // The stencil is placed relative to the clipping node: 40 × 40 centred on (200, 300) starts at
    // (180, 280). The larger child is still drawn in full, and only the clip limits it.
    EXPECT_EQ(log.calls[0].rect, Rect(180, 280, 40, 40));
    EXPECT_EQ(log.calls[1].name, "player-pic.png");
    EXPECT_EQ(log.calls[2].kind, "pop");

    clip->setInverted(true);
    // A child of the stencil adds a hole of its own, so the inverted clip lists two, one for the
    // mask and one for this sprite.
    Sprite* second = boxSprite("course-shade-circle1.png", 10, 10);
    second->setPosition(100, 0);
    mask->addChild(second);
    log = drawScene();
    ASSERT_EQ(log.calls.front().kind, "inverted-clip");
    EXPECT_EQ(log.calls.front().holes.size(), 2u);
    EXPECT_EQ(log.calls.back().kind, "pop");

    // The stencil runs actions while the clipping node is in the scene.
    mask->runAction(MoveBy::create(0.5f, Vec2(0, -40)));
    frames(30);
    EXPECT_EQ(mask->getPosition(), Vec2(0, -40));
}

TEST_F(DrawingNodesTest, RenderTextureShowsTheSubtreeAsDrawnOnce) {
    RenderTexture* texture = RenderTexture::create(200, 100);
    ASSERT_NE(texture, nullptr);
    // A size with a zero side is refused with null.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    Node* layer = Node::create();
    Sprite* ring = boxSprite("course-shade-circle2.png", 20, 20);
    ring->setPosition(50, 50);
    layer->addChild(ring);
    texture->clear(Color4B(0, 0, 0, 0));
    // The subtree is captured during this call, with the ring at (50, 50). The layer never joins
    // the scene, so what shows up later comes from the capture alone.
    texture->render(layer);
    ring->setPosition(0, 0);  // later changes do not show

    // The opacity of the texture's sprite carries over to the captured drawing: an alpha of 255 at
    // opacity 204 is logged as 204.
    texture->getSprite()->setOpacity(204);
    texture->setPosition(384, 683);
    scene()->addChild(texture);
    auto placeholders = drawScene().of("placeholder");
    ASSERT_EQ(placeholders.size(), 1u);
    // The texture (0..200, 0..100) is centred on (384, 683); the ring's corner is at (40, 40) in it.
    EXPECT_EQ(placeholders[0].transform.apply(placeholders[0].rect.origin), Vec2(384 - 100 + 40, 683 - 50 + 40));
    EXPECT_EQ(placeholders[0].color.a, 204);

    // An opaque clear colour shows as one fill of the texture's full size. Its rectangle is in the
    // texture's own coordinates, and the sprite's opacity applies to it as well.
    texture->clear(Color4B(0, 0, 0, 255));
    auto fills = drawScene().of("fill");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, Rect(0, 0, 200, 100));
    EXPECT_EQ(fills[0].color.a, 204);
}

TEST_F(DrawingNodesTest, ParallaxChildrenMoveByTheirRatio) {
    ParallaxNode* parallax = ParallaxNode::create();
    Node* far = Node::create();
    Node* near = Node::create();
    // A child's place is its offset plus its ratio times the parent's position: here x = 10 + 0.5
    // × 100 = 60 and y = 20 + 0 × 40 = 20.
    parallax->addChild(far, -1, Vec2(0.5f, 0), Vec2(10, 20));
    parallax->addChild(near, 1, Vec2(1, 1), Vec2::ZERO);
    scene()->addChild(parallax);
    parallax->setPosition(100, 40);
    // The log is dropped; the scene is visited so that the children are in their places before
    // they are read.
    drawScene();
    EXPECT_EQ(far->convertToWorldSpace(Vec2::ZERO), Vec2(10 + 50, 20));
    EXPECT_EQ(near->convertToWorldSpace(Vec2::ZERO), Vec2(100, 40));
    // The next visit must cope with one child fewer. The removed node is not used again, since the
    // removal may have destroyed it.
    parallax->removeChild(far, true);
    parallax->setPosition(0, 0);
    drawScene();
    EXPECT_EQ(near->getPosition(), Vec2::ZERO);
}

TEST_F(DrawingNodesTest, ScrollingTheParallaxContainerMovesTheChildrenByTheirRatio) {
    // As on the map: the parallax node stands still in a container that a scroll view moves.
    Node* container = Node::create();
    ParallaxNode* parallax = ParallaxNode::create();
    Node* tiles = Node::create();
    // At a ratio of 0.05 the tiles follow 5 percent of the scroll. For d = 1000 they stand at -50
    // in the world while the container is at -1000, which puts them at 950 inside the container.
    parallax->addChild(tiles, 1, Vec2(0, 0.05f), Vec2::ZERO);
    container->addChild(parallax);
    scene()->addChild(container);
    for (float d : {0.0f, 1000.0f, 5000.0f}) {
        container->setPosition(0, -d);
        drawScene();
        EXPECT_NEAR(container->convertToNodeSpace(tiles->convertToWorldSpace(Vec2::ZERO)).y, 0.95f * d, 1e-2)
            << "0.95 of the scroll within the container at " << d;
    }
}

TEST_F(DrawingNodesTest, ParticlesEndAfterTheirDurationAndLifeAndMissingOnesLeaveAtOnce) {
    // The file has to exist before the particle system is created from it. Its 0.5 s of emission
    // and 0.25 s of particle life set the frame counts below.
    writeFile("burst.plist",
              R"(<plist><dict><key>duration</key><real>0.5</real><key>particleLifespan</key><real>0.25</real>
        <key>positionType</key><integer>2</integer><key>startParticleSize</key><real>16</real></dict></plist>)");
    ParticleSystem* burst = ParticleSystem::create("burst.plist");
    EXPECT_FALSE(burst->isEmptyEmitter());
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.5f);
    EXPECT_EQ(burst->getPositionType(), ParticleSystem::PositionType::GROUPED);
    burst->setAutoRemoveOnFinish(true);
    scene()->addChild(burst);
    EXPECT_EQ(drawScene().of("dot").size(), 1u);
    // Emission stops after 30 frames, but the node stays for the 15 frames that the last particles
    // live. It is removed after 45 frames, not when it becomes inactive.
    frames(30);
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(scene()->getChildrenCount(), 1u) << "the last particles still live";
    frames(15);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);

    // Without automatic removal the finished system stays in the scene and can be restarted. It is
    // taken out by hand at the end, so that the child count below starts from zero.
    ParticleSystem* again = ParticleSystem::create("burst.plist");
    scene()->addChild(again);
    frames(45);
    EXPECT_FALSE(again->isActive());
    again->resetSystem();
    EXPECT_TRUE(again->isActive());
    frames(30);
    EXPECT_FALSE(again->isActive()) << "a reset system keeps its duration again";
    again->removeFromParent();

    // A missing file gives an empty emitter instead of null, so callers need no null check. It
    // leaves the scene after one frame although automatic removal was not asked for here.
    ParticleSystem* missing = ParticleSystem::create("game-particle-star.plist");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isEmptyEmitter());
    scene()->addChild(missing);
    frames(1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);

    ParticleSystem* forever = ParticleSystem::create("burst.plist");
    // This overrides the 0.5 s from the file. Ten seconds later the system is still active, so
    // automatic removal has had no reason to act.
    forever->setDuration(ParticleSystem::DURATION_INFINITY);
    forever->setAutoRemoveOnFinish(true);
    scene()->addChild(forever);
    frames(600);
    EXPECT_TRUE(forever->isActive());
}

TEST_F(DrawingNodesTest, MotionStreakKeepsAFadingTrail) {
    MotionStreak* streak = MotionStreak::create(0.5f, 5, 10, Color3B::YELLOW, "streak.png");
    ASSERT_NE(streak, nullptr);
    // A fade time of zero is refused with null.
    EXPECT_EQ(MotionStreak::create(0, 5, 10, Color3B::YELLOW, "streak.png"), nullptr);
    scene()->addChild(streak);
    frames(1);
    // Two points of movement are less than the minimum segment of 5, so no second point is added.
    streak->setPosition(2, 0);  // under the minimum segment
    frames(1);
    EXPECT_EQ(streak->getPoints().size(), 1u);
    // The streak moves 150 / 15 = 10 points a frame, above the minimum segment, so its trail grows
    // from frame to frame.
    streak->runAction(MoveBy::create(0.25f, Vec2(150, 0)));
    frames(15);
    EXPECT_GT(streak->getPoints().size(), 10u);
    // One second is twice the fade time, so every point laid during the move has expired. The one
    // left is the head at 2 + 150 = 152.
    frames(60);
    EXPECT_EQ(streak->getPoints().size(), 1u) << "old points faded; the head stays";
    EXPECT_EQ(streak->getPoints().back().world, Vec2(152, 0));
}

}  // namespace
