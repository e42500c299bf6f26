/*
 * Checks the full-screen reward display: where its picture stands, what the layer holds and how
 * touches close it. The layout function is tested alone with plain sizes; the other tests call
 * fullShow and then look through the overlays of the running scene. A display stays until a finger
 * is lifted or its touch is cancelled, and in a chain that brings up the next item. The caller's
 * callback is counted to show that it comes once, after the last item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/GetProps.h"
#include "model/GetPropsLayout.h"
#include "tests/model_reward/RewardShowFixture.h"

using namespace engine;

namespace {

struct PictureYCase {
    Size frame;
    float layerHeight;
    float y;
};

// Frame ratios from 0.55 to 1.8, both included, keep the picture at 760. Outside them y is the
// layer height / 1366 * 760, so a ratio of 1.9 with a layer of 1000 gives about 556.4.
TEST(GetPropsLayout, TheBigPictureStandsAt760OnUsualShapesAndScalesElsewhere) {
    const std::vector<PictureYCase> cases = {
        {{1080, 1920}, 1366, 760},
        {{1080, 2340}, 1663, 1663.0f / 1366 * 760},   // ratio 0.46: tall phone
        {{550, 1000}, 1663, 760},                     // 0.55 and 1.8 are both usual
        {{1800, 1000}, 1663, 760},
        {{540, 1000}, 1663, 1663.0f / 1366 * 760},
        {{1900, 1000}, 1000, 1000.0f / 1366 * 760},
        {{0, 0}, 1366, 760},                          // no frame size: the layer's share
    };
    for (const PictureYCase& c : cases)
        EXPECT_NEAR(get_props_layout::fullPictureY(c.frame, c.layerHeight), c.y, 0.01f)
            << c.frame.width << "x" << c.frame.height;
    // The tall phone again with a number worked out by hand, so that the check does not lean on
    // the same formula as the table: 1663 / 1366 * 760 is about 925.24.
    EXPECT_NEAR(get_props_layout::fullPictureY({1080, 2340}, 1663), 925.2f, 0.05f);
}

// Returns the first sprite among the direct children, or null. A sprite added to the display ahead
// of the picture would be taken for it.
const Sprite* pictureOn(const Node* display) {
    for (Node* child : display->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child)) return sprite;
    return nullptr;
}

// An empty name means the display has no picture, so a failed comparison reports that instead of
// crashing.
std::string pictureName(const Node* display) {
    const Sprite* picture = pictureOn(display);
    return picture ? picture->getSpriteFrame()->getPlaceholderName() : "";
}

template <class T>
const T* childOf(const Node* display) {
    for (Node* child : display->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

// The callback captures the fixture and counts its runs, which lets a test tell "not yet", "once"
// and "twice" apart.
class GetPropsFullTest : public RewardShowFixture {
protected:
    int calls = 0;
    GetProps::Callback countCall = [this] { ++calls; };
};

TEST_F(GetPropsFullTest, ShowsTheBigPictureWithCountAndParticlesOverADarkLayer) {
    GetProps::fullShow(Coin, 2000, countCall);

    ASSERT_EQ(overlays().size(), 1u);
    auto* layer = dynamic_cast<LayerColor*>(overlays()[0]);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getOpacity(), 230);
    EXPECT_EQ(layer->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(layer->getContentSize(), Size(kDesignWidth, kDesignHeight));

    EXPECT_EQ(pictureName(layer), "window-bag-coin.png");
    const Vec2 pictureAt(kDesignWidth / 2, 760);
    EXPECT_EQ(pictureOn(layer)->getPosition(), pictureAt);

    const Label* label = childOf<Label>(layer);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "/2000");
    // Each character, the slash included, takes a cell of 23 points. The 253-point digit sheet
    // holds 11 such cells: the slash and the ten digits, which follow each other in ASCII.
    EXPECT_EQ(label->getContentSize(), Size(5 * 23, 34));
    // Half the picture (70), half the label (17) and a gap of 10 put the label's centre 97 points
    // below the picture's, at y 663.
    EXPECT_EQ(label->getPosition(), Vec2(pictureAt.x, 760 - (kBigPictureHeight / 2 + 17 + 10)));

    const ParticleSystem* particles = childOf<ParticleSystem>(layer);
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->getPosition(), pictureAt);

    const auto played = audio->callsOf("playEffect");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_NE(played[0].file.find("getprops"), std::string::npos);
    EXPECT_FLOAT_EQ(played[0].value, 0.8f);
}

TEST_F(GetPropsFullTest, OnATallScreenThePictureMovesUpWithTheDesign) {
    setDeviceFrame(1080, 2340);
    // Set before the show, since the display takes its layout from the frame and design size in
    // force when it is made.
    Director::getInstance()->getOpenGLView()->setDesignResolutionSize(768, 1663, ResolutionPolicy::FIXED_HEIGHT);
    GetProps::fullShow(Diamond, 5);

    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_NEAR(pictureOn(overlays()[0])->getPositionY(), 925.2f, 0.05f);
}

TEST_F(GetPropsFullTest, ThePicturePulsesUntilTheFingerIsLifted) {
    GetProps::fullShow(Coin, 300, countCall);
    Node* layer = overlays()[0];
    const Sprite* picture = pictureOn(layer);

    for (int cycle = 0; cycle < 3; ++cycle) {
        // Half a pulse is 24 frames, or 0.4 s. Three cycles show that it repeats.
        frames(24);
        EXPECT_NEAR(picture->getScale(), 1.05f, 0.005f);
        frames(24);
        EXPECT_NEAR(picture->getScale(), 1.0f, 0.005f);
    }

    touchDown(Vec2(10, 10));
    frames(2);
    EXPECT_EQ(overlays().size(), 1u) << "a finger down does not close it";
    EXPECT_EQ(calls, 0);
    // The finger is lifted far from where it went down: any spot closes the display.
    touchUp(Vec2(700, 1300));
    EXPECT_TRUE(overlays().empty());
    EXPECT_EQ(calls, 1);
}

// The map goes by kind, not by the order written, so the coins come before the diamonds. Two
// seconds without a touch change nothing.
TEST_F(GetPropsFullTest, ARewardMapNeedsOneTapPerItem) {
    GetProps::fullShow(RewardMap{{Diamond, 5}, {Coin, 100}}, countCall);

    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_EQ(pictureName(overlays()[0]), "window-bag-coin.png");
    frames(120);
    EXPECT_EQ(overlays().size(), 1u);
    tap(Vec2(384, 683));
    // Still one overlay: the next display takes the place of the closed one and does not stack on
    // it.
    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_EQ(pictureName(overlays()[0]), "window-bag-dmd.png");
    EXPECT_EQ(childOf<Label>(overlays()[0])->getString(), "/5");
    EXPECT_EQ(calls, 0);
    tap(Vec2(384, 683));
    EXPECT_TRUE(overlays().empty());
    EXPECT_EQ(calls, 1);
}

TEST_F(GetPropsFullTest, ACancelledTouchClosesItAsALiftedFingerDoes) {
    GetProps::fullShow(RewardMap{{Diamond, 5}, {Coin, 100}}, countCall);
    touchDown(Vec2(10, 10));
    touchCancel(Vec2(10, 10));   // the window lost focus
    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_EQ(pictureName(overlays()[0]), "window-bag-dmd.png");
    touchDown(Vec2(10, 10));
    touchCancel(Vec2(10, 10));
    EXPECT_TRUE(overlays().empty());
    EXPECT_EQ(calls, 1);
}

// A single show with nothing to display drops its callback, so a caller must not wait for it. A
// map differs: it skips empty entries and still calls back, at once if no entry is left.
TEST_F(GetPropsFullTest, NothingShowsForZeroAndAChainSkipsIt) {
    GetProps::fullShow("window-bag-coin.png", 0, countCall);
    GetProps::fullShow(None, 3, countCall);
    GetProps::fullShow(Coin, 0, countCall);
    EXPECT_TRUE(overlays().empty());
    EXPECT_EQ(getSoundsPlayed(), 0u);
    EXPECT_EQ(calls, 0);

    GetProps::fullShow(RewardMap{{None, 2}, {Coin, 100}, {Diamond, 0}, {Food, 20}}, countCall);
    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_EQ(pictureName(overlays()[0]), "window-bag-coin.png");
    tap(Vec2(384, 683));
    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_EQ(childOf<Label>(overlays()[0])->getString(), "/20");
    tap(Vec2(384, 683));
    EXPECT_TRUE(overlays().empty());
    EXPECT_EQ(calls, 1);

    GetProps::fullShow(RewardMap{{Diamond, 0}}, countCall);
    EXPECT_EQ(calls, 2);
    GetProps::fullShow(RewardMap{}, countCall);
    EXPECT_EQ(calls, 3);
}

}  // namespace
