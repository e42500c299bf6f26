/*
 * Runs the CommonUtils overlays (message box, notice bar and network mask) in a headless scene and
 * checks their place, text, lifetime and effect on touches. The tests find an overlay by its node
 * name, so renaming one breaks them. A layer beneath counts the touches that get past the
 * overlays; it belongs to the scene, so a helper that replaces the scene has to install it again.
 * Time is moved by frames and seconds, which lets a test look just before and just after an
 * overlay is due to go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/CommonUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "model/PurchaseDiamondLayer.h"
#include "ui/FullScreenLayer.h"
#include "tests/support/Harness.h"

namespace {

using engine::Vec2;

class MessagesTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
        engine::Device::setLanguageCode("en");
        // The instance is destroyed after the code and folder are set, so the next one is created
        // from both.
        LocalLanguage::destroyInstance();
        installScreenBelow();
    }
    void TearDown() override {
        LocalLanguage::destroyInstance();
        engine::Device::setLanguageCode("");
        HarnessTest::TearDown();
    }

    // Another device, with a fresh scene of its visible size.
    void useDeviceFrame(float width, float height) {
        // The device frame comes first because the new scene takes its size from it. One frame
        // then lets the director switch scenes, so that the counting layer lands in the new one.
        setDeviceFrame(width, height);
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frames(1);
        installScreenBelow();
    }

    // A scene of another design width on the same device.
    void useDesignWidth(float width) {
        engine::GLView* view = engine::GLView::createWithRect("Marivell", engine::Rect(0, 0, kFrameWidth, kFrameHeight));
        view->setDesignResolutionSize(width, kDesignHeight, engine::ResolutionPolicy::FIXED_HEIGHT);
        // The view must be in place before the scene is created, or the scene would have the old
        // width.
        engine::Director::getInstance()->setOpenGLView(view);
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frames(1);
        installScreenBelow();
    }

    // A full-screen layer under the overlays that counts the touches starting on it.
    void installScreenBelow() {
        engine::Layer* below = engine::Layer::create();
        scene()->addChild(below);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBelow;
            return true;
        };
        // Scene graph priority offers a touch to the nodes drawn above first, so the count rises
        // only when the overlays let the touch through.
        below->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
    }

    engine::Node* message() const { return findNode("MyGlobalMsgBox"); }
    static engine::Node* firstChild(engine::Node* node) {
        return node->getChildren().empty() ? nullptr : node->getChildren().front();
    }
    // Searches depth first, each child before its own children, and returns nullptr when there is
    // no label.
    static engine::Label* labelIn(engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
            if (auto* label = labelIn(child)) return label;
        }
        return nullptr;
    }
    // Looks only at the scene's direct children; each comparison adds 0 or 1.
    int countNamed(const std::string& name) const {
        int n = 0;
        for (engine::Node* child : scene()->getChildren()) n += child->getName() == name;
        return n;
    }

    Vec2 centre() const { return Vec2(scene()->getContentSize().width / 2, scene()->getContentSize().height / 2); }

    int touchesBelow = 0;
};

TEST_F(MessagesTest, ShortMessageShowsOnTopForItsSecondsThenGoes) {
    CommonUtils::showMsg("OK", 1.5f);
    ASSERT_NE(message(), nullptr);
    // The largest 32-bit int, so no sibling can have a higher order.
    EXPECT_EQ(message()->getLocalZOrder(), 2147483647);
    auto* panel = dynamic_cast<engine::Scale9Sprite*>(firstChild(message()));
    ASSERT_NE(panel, nullptr);
    // Two letters need less room than this, so it is the panel's minimum size that shows here.
    EXPECT_GE(panel->getContentSize().width, 90);
    EXPECT_GE(panel->getContentSize().height, 90);
    EXPECT_TRUE(panel->getPosition().equals(centre()));
    engine::Label* label = labelIn(panel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_EQ(label->getSystemFontName(), "PingFangSC-Regular");

    // At 60 frames a second 1.5 s is 90 frames: the message is still there after 89 and gone after
    // one more.
    frames(89);
    EXPECT_NE(message(), nullptr);
    frames(1);   // 1.5 s
    EXPECT_EQ(message(), nullptr);
}

// Over a popup the message keeps clear of the words of the topmost one: under its panel, or over
// it when a popup reaches too low, in the middle only when neither has room.
TEST_F(MessagesTest, OverAPopupTheMessageLiesClearOfItsPanel) {
    auto* lower = engine::createAutoreleased<PurchaseDiamondLayer>();
    ASSERT_NE(lower, nullptr);
    scene()->addChild(lower);
    auto* upper = engine::createAutoreleased<PurchaseDiamondLayer>();
    ASSERT_NE(upper, nullptr);
    // The upper popup is a child of the lower one, so the topmost panel cannot be found among the
    // scene's direct children alone.
    lower->addChild(upper);
    frames(1);
    struct Case {
        float popupY;   // the upper panel's centre
        int side;       // -1 under the panel, +1 over it, 0 in the middle
    };
    // At 683 there is room under the panel; at 300 it reaches too low and the message goes over
    // it. The last case stretches the panel to 2.6 times its height, which leaves room on neither
    // side.
    for (const Case& c : {Case{683, -1}, Case{300, 1}, Case{683, 0}}) {
        SCOPED_TRACE(c.popupY);
        upper->contentNode->setPositionY(c.popupY);
        if (c.side == 0) upper->contentNode->setScaleY(2.6f);
        CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("DiamondLess"), 1.5f);
        ASSERT_NE(message(), nullptr);
        const engine::Rect box = worldBox(firstChild(message()));
        const engine::Rect panel = worldBox(upper->contentNode);
        if (c.side == 0) {
            EXPECT_TRUE(firstChild(message())->getPosition().equals(centre()));
        } else {
            // Besides missing the panel, the message must lie wholly within the scene's height.
            EXPECT_FALSE(box.intersectsRect(panel));
            EXPECT_EQ(box.getMidY() > panel.getMidY() ? 1 : -1, c.side);
            EXPECT_GE(box.getMinY(), 0);
            EXPECT_LE(box.getMaxY(), scene()->getContentSize().height);
        }
    }
    // A hidden popup does not count, nor one under a full-screen page.
    upper->setVisible(false);
    lower->contentNode->setPositionY(683);
    // The hidden panel is still stretched, so counting it would leave no room and send the message
    // to the middle. The lower popup is the one to avoid now.
    CommonUtils::showMsg("OK", 1.5f);
    EXPECT_FALSE(worldBox(firstChild(message())).intersectsRect(worldBox(lower->contentNode)));
    auto* page = engine::createAutoreleased<FullScreenLayer>(std::string("Page"));
    ASSERT_NE(page, nullptr);
    scene()->addChild(page);
    CommonUtils::showMsg("OK", 1.5f);
    EXPECT_TRUE(firstChild(message())->getPosition().equals(centre()));
}

TEST_F(MessagesTest, LongMessageWrapsAtTheSceneWidthLessMarginsCappedAt738) {
    // The wrap width is the scene width less 120, at most 738: 768 gives 648, 858 just reaches the
    // cap, and 1200 would give 1080 but is cut to 738.
    const std::pair<float, float> cases[] = {
        // scene width, wrap width
        {768, 648},
        {800, 680},
        {858, 738},
        {1200, 738},
    };
    // One word of 400 letters has no space to break at, so wrapping has to split the word itself.
    const std::string longText(400, 'w');
    for (const auto& [sceneWidth, wrapWidth] : cases) {
        SCOPED_TRACE(sceneWidth);
        useDesignWidth(sceneWidth);
        CommonUtils::showMsg(longText, 1.5f);
        ASSERT_NE(message(), nullptr);
        auto* panel = dynamic_cast<engine::Scale9Sprite*>(firstChild(message()));
        ASSERT_NE(panel, nullptr);
        engine::Label* label = labelIn(panel);
        EXPECT_FLOAT_EQ(label->getDimensions().width, wrapWidth);
        EXPECT_GT(label->getStringNumLines(), 1);
        // The panel is 60 larger than the text both ways: a wrap width of 648 gives 708.
        EXPECT_FLOAT_EQ(panel->getContentSize().width, wrapWidth + 60);
        EXPECT_FLOAT_EQ(panel->getContentSize().height, label->getContentSize().height + 60);
    }
}

TEST_F(MessagesTest, ANewMessageReplacesTheShowingOne) {
    CommonUtils::showMsg("first", 3.0f);
    advance(1.0);
    CommonUtils::showMsg("second", 1.5f);
    EXPECT_EQ(countNamed("MyGlobalMsgBox"), 1);
    EXPECT_EQ(labelIn(message())->getString(), "second");
    // This is 2.5 s after the first message, whose own 3 s are not over yet: the time that counts
    // is that of the second.
    advance(1.5);
    EXPECT_EQ(message(), nullptr);
}

TEST_F(MessagesTest, TouchDismissesTheMessageAndStartsAgainBelow) {
    CommonUtils::showMsg("Saved", 3.0f);
    touchDown(Vec2(50, 50));   // anywhere on the screen, not only the panel
    EXPECT_NE(message(), nullptr);
    EXPECT_EQ(touchesBelow, 0);

    // The box goes on release, not on touch down, and a touch is then started again at the same
    // point. One tap thus both dismisses the message and reaches the layer below.
    touchUp(Vec2(50, 50));
    EXPECT_EQ(message(), nullptr);
    EXPECT_EQ(touchesBelow, 1);

    frames(2);   // nothing left behind to run
    tap(centre());
    EXPECT_EQ(touchesBelow, 2);
}

TEST_F(MessagesTest, NoticeBarSlidesInStaysAndSlidesOutLettingTouchesThrough) {
    const float w = scene()->getContentSize().width, h = scene()->getContentSize().height;
    CommonUtils::showTips("Achievement reached: First Catch");
    engine::Node* bar = findNode("MyGlobalTipsBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getLocalZOrder(), 2147483647);
    const float barHeight = bar->getContentSize().height;
    EXPECT_FLOAT_EQ(barHeight, std::max(labelIn(bar)->getContentSize().height + 30, 80.0f));
    EXPECT_FLOAT_EQ(bar->getContentSize().width, w);
    // The bar starts with its centre half its height above the top edge, just out of sight.
    EXPECT_TRUE(bar->getPosition().equals(Vec2(w / 2, h + barHeight / 2)));

    advance(0.25);
    // Slid in, its centre is half its height below the top edge, so the bar lies flush with it.
    EXPECT_TRUE(bar->getPosition().equals(Vec2(w / 2, h - barHeight / 2), 1e-2f));
    tap(Vec2(w / 2, h - barHeight / 2));
    // The tap falls on the bar itself and still reaches the layer, so the bar takes no touches.
    EXPECT_EQ(touchesBelow, 1);

    // The bar's life is 0.25 s in, 1.5 s at rest and 0.25 s out.
    advance(1.5);
    EXPECT_NE(findNode("MyGlobalTipsBar"), nullptr);
    advance(0.25);
    EXPECT_EQ(findNode("MyGlobalTipsBar"), nullptr);
}

TEST_F(MessagesTest, NoticeBarOnATallScreenMakesRoomForTheTopMargin) {
    useDeviceFrame(1080, 2340);
    CommonUtils::showTips("Beginner task done: Feed the fry");
    engine::Node* bar = findNode("MyGlobalTipsBar");
    ASSERT_NE(bar, nullptr);
    const float margin = CommonUtils::designMarginTop() - 22;
    // The margin must be positive here, or the height below would be the same as on an ordinary
    // screen and the test would show nothing.
    ASSERT_GT(margin, 0);
    EXPECT_FLOAT_EQ(bar->getContentSize().height, std::max(margin + labelIn(bar)->getContentSize().height + 30, 80.0f));
}

TEST_F(MessagesTest, NetworkMaskBlocksTouchesOnceAndCountsItsDots) {
    CommonUtils::showNetworkMask();
    // Calls do not add up: two shows leave one mask, and the single removal further down takes it
    // away.
    CommonUtils::showNetworkMask();
    EXPECT_EQ(countNamed("MyNetworkLoadingMask"), 1);
    engine::Node* mask = findNode("MyNetworkLoadingMask");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getLocalZOrder(), 2147483647);

    engine::Label* label = labelIn(mask);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Connecting");
    // A dot is added every half second, from none to three, and then the text starts over; the
    // fifth step shows the second round beginning.
    for (const char* text : {"Connecting.", "Connecting..", "Connecting...", "Connecting", "Connecting."}) {
        advance(0.5);
        EXPECT_EQ(label->getString(), text);
    }

    tap(centre());
    EXPECT_EQ(touchesBelow, 0);

    CommonUtils::removeNetworkMask();
    EXPECT_EQ(findNode("MyNetworkLoadingMask"), nullptr);
    CommonUtils::removeNetworkMask();   // absent: nothing happens
    frames(60);                         // its timer went with it
    tap(centre());
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(MessagesTest, OverlaysNeedARunningScene) {
    // After the reset there is no running scene to hold an overlay. The calls must simply return,
    // so the test passes by reaching its end.
    engine::Director::reset();
    CommonUtils::showMsg("nobody sees this", 1.5f);
    CommonUtils::showTips("nor this");
    CommonUtils::showNetworkMask();
    CommonUtils::removeNetworkMask();
    SUCCEED();
}

}  // namespace
