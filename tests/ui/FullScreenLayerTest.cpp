/*
 * Checks the full-screen page's layout on two phone shapes and its handling of touches. Layout is
 * measured in world coordinates after the device frame is changed, so each case needs a new page.
 * The touch test puts a button under the page and counts what reaches it, first while the page is
 * open and then after it has closed.
 */
#include <gtest/gtest.h>

#include "common/CommonUtils.h"
#include "engine/base/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "tests/ui/UiFixture.h"
#include "ui/FullScreenLayer.h"

using namespace engine;

namespace {

// The EXPECT inside a helper does not stop the test, so a page whose init fails is still returned.
FullScreenLayer* makePage() {
    auto* page = new FullScreenLayer();
    EXPECT_TRUE(page->init("Page"));
    page->autorelease();
    return page;
}

class FullScreenLayerTest : public UiFixture {};

TEST_F(FullScreenLayerTest, TitleBarGrowsByTheNotchMarginOnTallScreens) {
    struct Case {
        const char* device;
        float widthPixels, heightPixels;
        bool tall;
        float barHeight;
    };
    // On the tall phone the notch margin is 90 pixels = 64 points, of which the bar takes 42.
    const Case cases[] = {
        {"16:9 phone", 1080, 1920, false, 84},
        {"tall phone", 1080, 2340, true, 126},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        useDeviceFrame(c.widthPixels, c.heightPixels);
        ASSERT_EQ(CommonUtils::designiPhoneX(), c.tall);

        FullScreenLayer* page = makePage();
        scene()->addChild(page);
        const Size screen = Director::getInstance()->getWinSize();
        EXPECT_EQ(page->getContentSize(), screen);
        EXPECT_EQ(page->getColor(), Color3B(15, 86, 143));
        EXPECT_EQ(page->getOpacity(), 255);

        auto* bar = dynamic_cast<Scale9Sprite*>(page->getChildByName("TitleBar"));
        ASSERT_NE(bar, nullptr);
        const Rect barBox = worldBox(bar);
        EXPECT_NEAR(barBox.size.width, screen.width, 1e-3);
        EXPECT_NEAR(barBox.size.height, c.barHeight, 1e-3);
        EXPECT_NEAR(barBox.getMaxY(), screen.height, 1e-3);
        EXPECT_EQ(bar->getCapInsets().origin, Vec2(7, 41));
        EXPECT_EQ(bar->getCapInsets().size, Size(1, 2));

        const Vec2 title = worldCentre(bar->getChildByName("Title"));
        EXPECT_NEAR(title.x, screen.width / 2, 1e-3);
        // 42 is half of the ordinary 84-point bar and is expected on both phones, so the extra
        // height lies wholly above the title.
        EXPECT_NEAR(title.y - barBox.getMinY(), 42, 1e-3);
        const Vec2 back = worldCentre(bar->getChildByName("Back"));
        EXPECT_NEAR(back.x, 40 / 2 + 20, 1e-3);   // the 40-point picture, 20 points from the edge
        EXPECT_NEAR(back.y, title.y, 1e-3);
        // Removed so that the next case measures its own page in an empty scene.
        page->removeFromParent();
    }
}

TEST_F(FullScreenLayerTest, BackButtonClosesUnlessLockedAndThePageSwallowsTouches) {
    int tapsBelow = 0;
    auto* below = ControlButton::create();
    // The button fills the screen, so a tap anywhere would reach it if the page let touches
    // through.
    below->setPreferredSize(Director::getInstance()->getWinSize());
    below->setPosition(below->getContentSize().width / 2, below->getContentSize().height / 2);
    below->addCallbackForControlEvents([&](Ref*, Control::EventType) { ++tapsBelow; },
                                       Control::EventType::TOUCH_UP_INSIDE);
    scene()->addChild(below);

    FullScreenLayer* page = makePage();
    int closes = 0;
    page->closeCallback = [&] { ++closes; };
    scene()->addChild(page);
    // Taken while the page is still open; both taps on the button use this point.
    const Vec2 back = worldCentre(page->getChildByName("TitleBar")->getChildByName("Back"));

    tap(Vec2(300, 300));
    EXPECT_EQ(tapsBelow, 0);

    // A locked page must ignore the tap entirely: no callback, no click sound, and it stays in the
    // scene.
    page->closeLocked = true;
    tap(back);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(clicksPlayed(), 0u);
    EXPECT_EQ(page->getParent(), scene());

    page->closeLocked = false;
    tap(back);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicksPlayed(), 1u);
    // The page is looked for only after a frame has run; the button below is then the one child
    // left.
    frames(1);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);
    tap(Vec2(300, 300));
    // The same point now reaches the button, so the earlier zero was the page's doing. A total of
    // exactly 1 also shows that neither tap on Back went through.
    EXPECT_EQ(tapsBelow, 1);
}

}  // namespace
