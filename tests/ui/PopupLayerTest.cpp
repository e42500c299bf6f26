/*
 * Drives real popups in a scene with simulated taps and drags to check their layout, touch
 * blocking, closing and entry callback. Popups start without an owner; tests hand them to a parent
 * node, or also to a RefPtr when the popup must still be readable after its removal. Touch points
 * come from the world positions of the panel and its Close button, so they are read while the
 * popup is in the scene. A screen-sized button underneath shows whether a touch got through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "tests/ui/UiFixture.h"
#include "ui/PopupLayer.h"

using namespace engine;

namespace {

// The popup comes back autoreleased, so it lives on only if a parent or a RefPtr retains it before
// the pool is drained. EXPECT is used here because gtest's ASSERT macros need a function that
// returns void.
PopupLayer* makePopup(float height, bool withClose) {
    auto* popup = new PopupLayer();
    EXPECT_TRUE(popup->init("Title", height, withClose));
    popup->autorelease();
    return popup;
}

class PopupLayerTest : public UiFixture {
protected:
    // A button that fills the screen beneath the popup and counts its taps.
    void addButtonBelow() {
        below = ControlButton::create();
        // The size has to be set before the position, which is half of the resulting content size.
        below->setPreferredSize(Director::getInstance()->getWinSize());
        below->setPosition(below->getContentSize().width / 2, below->getContentSize().height / 2);
        below->addCallbackForControlEvents([this](Ref*, Control::EventType) { ++tapsBelow; },
                                           Control::EventType::TOUCH_UP_INSIDE);
        scene()->addChild(below);
    }
    Node* closeButton(PopupLayer* popup) { return popup->contentNode->getChildByName("Close"); }

    ControlButton* below = nullptr;
    int tapsBelow = 0;
};

TEST_F(PopupLayerTest, PanelTitleAndCloseButtonSitWhereTheLayoutSays) {
    PopupLayer* popup = makePopup(600, true);
    scene()->addChild(popup);
    const Size screen = Director::getInstance()->getWinSize();
    EXPECT_EQ(popup->getContentSize(), screen);
    // An opacity of 204 out of 255 makes the black layer 80 per cent opaque.
    EXPECT_EQ(popup->getOpacity(), 204);
    EXPECT_EQ(popup->getColor(), Color3B(0, 0, 0));

    const Rect panel = worldBox(popup->contentNode);
    EXPECT_TRUE(panel.size.equals(Size(728, 600)));
    EXPECT_TRUE(Vec2(panel.getMidX(), panel.getMidY()).equals(Vec2(screen.width / 2, screen.height / 2)));

    Scale9Sprite* background = nullptr;
    // The background is found by its type rather than by a name.
    for (Node* child : popup->contentNode->getChildren())
        if (auto* sprite = dynamic_cast<Scale9Sprite*>(child)) background = sprite;
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(worldBox(background).size.equals(Size(728, 600)));
    // Only this 2 x 2 patch stretches in both directions, so the corners of the picture keep their
    // size whatever height the panel is given.
    EXPECT_EQ(background->getCapInsets().origin, Vec2(24, 90));
    EXPECT_EQ(background->getCapInsets().size, Size(2, 2));

    auto* title = dynamic_cast<Label*>(popup->contentNode->getChildByName("Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Title");
    EXPECT_EQ(title->getSystemFontSize(), 40);
    const Vec2 titleAt = worldCentre(title);
    EXPECT_NEAR(titleAt.x, panel.getMidX(), 1e-3);
    // The distance is measured down from the top edge: in this panel of height 600 the title's
    // centre lies 558 above the bottom.
    EXPECT_NEAR(panel.getMaxY() - titleAt.y, 42, 1e-3);

    Node* close = closeButton(popup);
    ASSERT_NE(close, nullptr);
    const Vec2 closeAt = worldCentre(close);
    EXPECT_NEAR(panel.getMaxX() - closeAt.x, 40, 1e-3);
    EXPECT_NEAR(closeAt.y, titleAt.y, 1e-3);
    EXPECT_TRUE(close->getContentSize().equals(Size(78, 78)));   // 1.5 times the 52-point picture
    EXPECT_EQ(close->getLocalZOrder(), 1);
}

TEST_F(PopupLayerTest, WithoutCloseButtonThereIsNone) {
    PopupLayer* popup = makePopup(400, false);
    EXPECT_EQ(closeButton(popup), nullptr);
    // Looking at the types as well catches a close button that was added under another name.
    for (Node* child : popup->contentNode->getChildren()) EXPECT_EQ(dynamic_cast<ControlButton*>(child), nullptr);
}

TEST_F(PopupLayerTest, DimmedAreaSwallowsTouchesWhileTheCloseButtonStillWorks) {
    addButtonBelow();
    tap(Vec2(100, 100));
    ASSERT_EQ(tapsBelow, 1);   // the button below works while nothing covers it

    PopupLayer* popup = makePopup(600, true);
    int closes = 0;
    popup->closeCallback = [&] { ++closes; };
    scene()->addChild(popup);
    const Rect panel = worldBox(popup->contentNode);
    // The three points are a corner of the dimmed area, a spot 50 above the panel and the middle
    // of the panel. Each gets a tap and an upward drag of 200, and none of these may reach the
    // button below or close the popup.
    for (const Vec2& point : {Vec2(20, 20), Vec2(panel.getMidX(), panel.getMaxY() + 50),
                              Vec2(panel.getMidX(), panel.getMidY())}) {
        tap(point);
        drag(point, point + Vec2(0, 200));
    }
    EXPECT_EQ(tapsBelow, 1);
    EXPECT_EQ(closes, 0);

    tap(worldCentre(closeButton(popup)));
    EXPECT_EQ(closes, 1);
    frames(1);
    tap(Vec2(100, 100));
    EXPECT_EQ(tapsBelow, 2);   // the screen is free again once the popup is gone
}

TEST_F(PopupLayerTest, CloseRunsTheCallbackOnceWhileStillInTheTreeThenRemoves) {
    // The extra reference keeps the popup alive after it leaves the scene, so that its parent can
    // still be read below.
    RefPtr<PopupLayer> popup(makePopup(600, true));
    scene()->addChild(popup.get());
    std::vector<bool> inTreeAtCallback;
    // Recording the parent at the moment of the call checks both the order, callback before
    // removal, and the number of calls.
    popup->closeCallback = [&] { inTreeAtCallback.push_back(popup->getParent() == scene()); };
    // The position is read before the first tap, since the button is no longer in the scene
    // afterwards.
    const Vec2 close = worldCentre(closeButton(popup.get()));

    tap(close);
    EXPECT_EQ(inTreeAtCallback, std::vector<bool>{true});
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(clicksPlayed(), 1u);
    tap(close);   // nothing is there any more
    frames(2);
    EXPECT_EQ(inTreeAtCallback.size(), 1u);
}

TEST_F(PopupLayerTest, CallbackThatRemovesTheOpenerLeavesTheCloseSafe) {
    // The opener's own tree goes away inside the callback; the popup must outlive its close step.
    Node* opener = Node::create();
    scene()->addChild(opener);
    // The popup hangs under the opener, so removing the opener detaches the popup's whole branch
    // while its close is still running.
    PopupLayer* popup = makePopup(600, true);
    opener->addChild(popup);
    bool ran = false;
    popup->closeCallback = [&] {
        ran = true;
        opener->removeFromParent();
    };
    tap(worldCentre(closeButton(popup)));
    frames(2);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(PopupLayerTest, LockedCloseDoesNothingAndIsSilent) {
    PopupLayer* popup = makePopup(600, true);
    scene()->addChild(popup);
    int closes = 0;
    popup->closeCallback = [&] { ++closes; };
    popup->closeLocked = true;
    const Vec2 close = worldCentre(closeButton(popup));

    tap(close);
    frames(1);
    // The locked popup stays where it was, so the same point can be tapped again after unlocking.
    EXPECT_EQ(popup->getParent(), scene());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(clicksPlayed(), 0u);

    popup->closeLocked = false;
    tap(close);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicksPlayed(), 1u);
}

TEST_F(PopupLayerTest, EnterCallbackRunsAfterTheEntryOnEveryEntry) {
    RefPtr<PopupLayer> popup(makePopup(300, false));
    std::vector<bool> runningAtCallback;
    popup->enterCallback = [&] { runningAtCallback.push_back(popup->isRunning()); };
    scene()->addChild(popup.get());
    // Taking the popup out and adding it again makes a second entry, which must run the callback
    // once more.
    popup->removeFromParent();
    scene()->addChild(popup.get());
    // The inner parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(runningAtCallback, (std::vector<bool>{true, true}));
}

}  // namespace
