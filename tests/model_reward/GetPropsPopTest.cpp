/*
 * Checks the small reward badge that pops in, rises and removes itself after 54 frames, alone and
 * in chains. A pop with a callback or without a parent sits on a blocking overlay of the scene;
 * one with a parent and no callback goes straight onto the parent. In a map each item starts when
 * the one before reaches frame 36, so two pops overlap for a while. The tests step frames to just
 * before and just after these points and count callbacks, overlays and touches that get through.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/GetProps.h"
#include "model/Role.h"
#include "tests/model_reward/RewardShowFixture.h"

using namespace engine;

namespace {

// Frames of 1/60 s: the early callback is due at 36, the end of a pop at 54.
constexpr int kFramesToTop = 36;
constexpr int kFramesOfPop = 54;

// Takes the first sprite child as the picture; an empty name means there is none.
std::string pictureOf(const Scale9Sprite* badge) {
    for (Node* child : badge->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child)) return sprite->getSpriteFrame()->getPlaceholderName();
    return "";
}

const Label* labelOf(const Scale9Sprite* badge) {
    for (Node* child : badge->getChildren())
        if (auto* label = dynamic_cast<Label*>(child)) return label;
    return nullptr;
}

// The parent stands at (100, 200), so a local point and its screen point differ: (10, 20) becomes
// (110, 220). A wrong choice of coordinates therefore shows in the badge's position.
class GetPropsPopTest : public RewardShowFixture {
protected:
    void SetUp() override {
        RewardShowFixture::SetUp();
        parent = Node::create();
        parent->setPosition(100, 200);
        scene()->addChild(parent);
        // A full-screen touch receiver below everything the pops add.
        auto* listener = EventListenerTouchOneByOne::create();
        // Counts the touches that get past the pops. Returning true claims the touch.
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++touchesBelow;
            return true;
        };
        scene()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, parent);
    }

    // The scene holds the node; this is a plain pointer, to be cleared when a test removes the
    // parent.
    Node* parent = nullptr;
    int touchesBelow = 0;
    int calls = 0;
    GetProps::Callback countCall = [this] { ++calls; };
};

// With a parent and no callback the badge keeps the parent's coordinates and lets touches through.
TEST_F(GetPropsPopTest, APopOnAParentWithoutCallbackNeitherBlocksNorMoves) {
    GetProps::popShow(Coin, 100, Vec2(10, 20), parent);

    EXPECT_TRUE(overlays().empty());
    ASSERT_EQ(badgesOn(parent).size(), 1u);
    EXPECT_EQ(badgesOn(parent)[0]->getPosition(), Vec2(10, 20));
    tap(Vec2(300, 300));
    EXPECT_EQ(touchesBelow, 1);

    frames(kFramesOfPop + 1);
    EXPECT_TRUE(badgesOn(parent).empty());
}

TEST_F(GetPropsPopTest, APopWithACallbackBlocksTouchesAtTheScreenPosition) {
    GetProps::popShow(Coin, 100, Vec2(10, 20), parent, countCall, false);

    EXPECT_TRUE(badgesOn(parent).empty());
    ASSERT_EQ(overlays().size(), 1u);
    ASSERT_EQ(badgesOn(overlays()[0]).size(), 1u);
    // The parent's offset is added, because the overlay is a child of the scene: 100 + 10 and 200
    // + 20.
    EXPECT_EQ(badgesOn(overlays()[0])[0]->getPosition(), Vec2(110, 220));
    tap(Vec2(300, 300));
    EXPECT_EQ(touchesBelow, 0);

    // Frame 53, one short of the end. The two frames after it lead to 55, which leaves a frame of
    // tolerance on each side.
    frames(kFramesOfPop - 1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(overlays().size(), 1u);
    frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(overlays().empty());
    tap(Vec2(300, 300));
    EXPECT_EQ(touchesBelow, 1);
    // Another second shows that the callback does not come again.
    frames(60);
    EXPECT_EQ(calls, 1);
}

// Without a parent the point is taken as a screen position, and the pop blocks touches although
// nobody waits for a callback.
TEST_F(GetPropsPopTest, APopWithoutParentBlocksAtTheGivenScreenPoint) {
    GetProps::popShow("window-power-pic.png", 3, Vec2(40, 50), nullptr, nullptr, false);

    ASSERT_EQ(overlays().size(), 1u);
    ASSERT_EQ(badgesOn(overlays()[0]).size(), 1u);
    EXPECT_EQ(badgesOn(overlays()[0])[0]->getPosition(), Vec2(40, 50));
    EXPECT_EQ(pictureOf(badgesOn(overlays()[0])[0]), "window-power-pic.png");
    tap(Vec2(300, 300));
    EXPECT_EQ(touchesBelow, 0);
    frames(kFramesOfPop + 1);
    EXPECT_TRUE(overlays().empty());
}

TEST_F(GetPropsPopTest, TheBadgeFitsPictureAndCountAndPlaysTheSoundOnce) {
    GetProps::popShow(Coin, 100, Vec2(10, 20), parent);

    ASSERT_EQ(badgesOn(parent).size(), 1u);
    const Scale9Sprite* badge = badgesOn(parent)[0];
    const Label* label = labelOf(badge);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "/100");
    EXPECT_TRUE(label->isCharMap());
    // Four cells of 20 points beside a 50-point picture.
    EXPECT_EQ(label->getContentSize(), Size(80, 28));
    // Picture 50, label 80 and 50 points of padding make 180. The label hangs by its right edge,
    // 25 points inside the badge, at x 155.
    EXPECT_EQ(badge->getContentSize(), Size(kCoinPictureWidth + 80 + 50, 60));
    EXPECT_EQ(label->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_RIGHT);
    EXPECT_EQ(label->getPosition(), Vec2(kCoinPictureWidth + 80 + 50 - 25, 30));
    EXPECT_EQ(pictureOf(badge), "common-rewards-coin.png");
    // No frame has run yet, so the fade-in has not started.
    EXPECT_EQ(badge->getOpacity(), 0);

    const auto played = audio->callsOf("playEffect");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_NE(played[0].file.find("getprops"), std::string::npos);
    EXPECT_FLOAT_EQ(played[0].value, 0.8f);
}

TEST_F(GetPropsPopTest, TheBadgePopsInThenRisesNinetyPoints) {
    GetProps::popShow(Coin, 100, Vec2(10, 20), parent);
    Scale9Sprite* badge = badgesOn(parent)[0];
    // The pop removes the badge from its parent when it ends. The extra reference keeps it
    // readable for the check after that and must be given back by the release below.
    badge->retain();

    frames(6);   // 0.1 s: faded in at the big scale
    EXPECT_EQ(badge->getOpacity(), 255);
    EXPECT_NEAR(badge->getScale(), 1.2f, 0.01f);
    frames(6);   // 0.2 s: back to size, not yet risen
    EXPECT_NEAR(badge->getScale(), 1.0f, 0.01f);
    EXPECT_NEAR(badge->getPositionY(), 20, 0.5f);
    frames(36);   // 0.8 s: risen 60
    EXPECT_NEAR(badge->getPositionY(), 80, 0.5f);
    frames(5);   // just before the end: almost 90 and nearly faded
    // Frame 53. Above 100 means more than 80 of the 90 points are done: 60 were risen by 0.8 s and
    // the other 30 fall in the last 0.1 s.
    EXPECT_GT(badge->getPositionY(), 100);
    EXPECT_LT(badge->getOpacity(), 100);
    frames(2);
    EXPECT_EQ(badge->getParent(), nullptr);
    badge->release();
}

// With the last argument true the callback comes at frame 36, while the overlay stays until frame
// 54. The end of the pop must not call it a second time.
TEST_F(GetPropsPopTest, AnEarlyCallbackRunsWhileTheBadgeStillRises) {
    GetProps::popShow(Coin, 100, Vec2(10, 20), parent, countCall, true);

    frames(kFramesToTop - 1);
    EXPECT_EQ(calls, 0);
    frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(overlays().size(), 1u);
    frames(kFramesOfPop - kFramesToTop);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(overlays().empty());
}

// A single pop with nothing to show never runs its callback, early or late, even after two
// seconds. A map without anything to show behaves differently, as tested further down.
TEST_F(GetPropsPopTest, NothingShowsForAZeroCountOrNoKind) {
    GetProps::popShow("window-power-pic.png", 0, Vec2(10, 20), parent, countCall, false);
    GetProps::popShow(Coin, 0, Vec2(10, 20), parent, countCall, true);
    GetProps::popShow(None, 5, Vec2(10, 20), nullptr, countCall, false);
    GetProps::popFragmentShow(TargetRole, 0, Vec2(10, 20), parent, countCall);

    EXPECT_TRUE(allBadges(parent).empty());
    EXPECT_TRUE(overlays().empty());
    EXPECT_EQ(getSoundsPlayed(), 0u);
    frames(120);
    EXPECT_EQ(calls, 0);
}

TEST_F(GetPropsPopTest, AFragmentPopShowsTheRolePictureAndCallsBackAtTheEnd) {
    GetProps::popFragmentShow(ScoreRole, 10, Vec2(10, 20), parent, countCall);

    // Because of the callback the badge sits on an overlay, not on the parent, so both places are
    // searched.
    ASSERT_EQ(allBadges(parent).size(), 1u);
    EXPECT_EQ(pictureOf(allBadges(parent)[0]), Role::getRoleFragmentSpriteName(ScoreRole, Small));
    frames(kFramesToTop + 1);
    EXPECT_EQ(calls, 0);
    frames(kFramesOfPop - kFramesToTop);
    EXPECT_EQ(calls, 1);
}

// Coin comes first although Diamond is written first: the map is walked by kind.
TEST_F(GetPropsPopTest, ARewardMapPopsItemAfterItemInKindOrder) {
    GetProps::popShow(RewardMap{{Diamond, 5}, {Coin, 100}}, Vec2(10, 20), nullptr, countCall);

    ASSERT_EQ(allBadges().size(), 1u);
    EXPECT_EQ(pictureOf(allBadges()[0]), "common-rewards-coin.png");
    frames(kFramesToTop - 1);
    EXPECT_EQ(allBadges().size(), 1u);
    frames(2);
    // Each pop on its own blocking layer.
    ASSERT_EQ(overlays().size(), 2u);
    // Overlays are in drawing order, so index 1 is the newer pop.
    EXPECT_EQ(pictureOf(badgesOn(overlays()[1])[0]), "common-rewards-dmd.png");
    EXPECT_EQ(labelOf(badgesOn(overlays()[1])[0])->getString(), "/5");

    // The caller's callback comes when the last pop is gone, 1.5 s after the start.
    frames(kFramesToTop + kFramesOfPop - 2 - (kFramesToTop + 1));
    // Frame 88. The second pop starts at 36 and lasts 54 frames, so the callback is due at 90.
    EXPECT_EQ(calls, 0);
    frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(overlays().empty());
}

// Pops before the last need a callback to start the next one, so they use an overlay and the
// screen position. The last has none here and is an ordinary pop in the parent's own coordinates.
TEST_F(GetPropsPopTest, TheLastPopOfAMapWithoutCallbackGoesOntoTheParent) {
    GetProps::popShow(RewardMap{{Coin, 100}, {Diamond, 5}}, Vec2(10, 20), parent);

    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_EQ(badgesOn(overlays()[0])[0]->getPosition(), Vec2(110, 220));
    frames(kFramesToTop + 1);
    ASSERT_EQ(badgesOn(parent).size(), 1u);
    EXPECT_EQ(badgesOn(parent)[0]->getPosition(), Vec2(10, 20));
    EXPECT_EQ(pictureOf(badgesOn(parent)[0]), "common-rewards-dmd.png");
}

// The parent goes away before the first frame. The later pops must still appear at (110, 220), so
// the chain cannot ask the parent for its position by then.
TEST_F(GetPropsPopTest, AChainKeepsGoingWhenItsParentIsRemovedMeanwhile) {
    GetProps::popShow(RewardMap{{Coin, 100}, {Diamond, 5}, {Food, 20}}, Vec2(10, 20), parent, countCall);
    parent->removeFromParent();
    parent = nullptr;

    frames(kFramesToTop + 1);
    ASSERT_EQ(overlays().size(), 2u);
    EXPECT_EQ(badgesOn(overlays()[1])[0]->getPosition(), Vec2(110, 220));
    // Three pops take 36 + 36 + 54 = 126 frames; this runs well past that.
    frames(kFramesToTop * 2 + kFramesOfPop);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(overlays().empty());
}

TEST_F(GetPropsPopTest, AChainSkipsZeroEntriesAndStillCallsBackOnce) {
    GetProps::popShow(RewardMap{{None, 3}, {Coin, 100}, {Diamond, 0}, {Food, 20}}, Vec2(10, 20), nullptr,
                      countCall);
    ASSERT_EQ(allBadges().size(), 1u);
    EXPECT_EQ(pictureOf(allBadges()[0]), "common-rewards-coin.png");
    frames(kFramesToTop + 1);
    ASSERT_EQ(overlays().size(), 2u);
    EXPECT_EQ(labelOf(badgesOn(overlays()[1])[0])->getString(), "/20") << "the food comes next";
    // Frame 89, one before the end at 36 + 54 = 90: the skipped entries add no waiting time.
    frames(kFramesOfPop - 2);
    EXPECT_EQ(calls, 0);
    frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(overlays().empty());
    frames(kFramesOfPop * 2);
    EXPECT_EQ(calls, 1);
}

// The callback runs before popShow returns, with no frame in between. Callers must be ready for
// that and for no overlay at all.
TEST_F(GetPropsPopTest, AMapWithNothingToShowCallsBackAtOnce) {
    GetProps::popShow(RewardMap{}, Vec2(10, 20), parent, countCall);
    EXPECT_EQ(calls, 1);
    GetProps::popShow(RewardMap{{None, 3}, {Diamond, 0}}, Vec2(10, 20), parent, countCall);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(overlays().empty());
    EXPECT_EQ(getSoundsPlayed(), 0u);
    GetProps::popShow(RewardMap{}, Vec2(10, 20), parent);   // no callback: nothing at all
    EXPECT_TRUE(allBadges(parent).empty());
}

}  // namespace
