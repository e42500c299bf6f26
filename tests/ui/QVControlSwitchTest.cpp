/*
 * Checks an on/off switch through taps, drags and direct setting, comparing its state, the thumb's
 * position, the visible parts and the change events. addSwitch stores both the control and its
 * inner switch node in the fixture; the control carries state and events, while the inner node
 * holds the thumb, backgrounds and labels. A touch decides the state at once and the thumb slides
 * to its end afterwards, so tests advance the clock before they expect the final position.
 */
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/ui/UiFixture.h"
#include "ui/QVControlSwitch.h"
#include "ui/QVControlSwitchNode.h"

using namespace engine;

namespace {

class QVControlSwitchTest : public UiFixture {
protected:
    // 120 x 52 backgrounds and a 48-point thumb: the ends are at x = +-34. Centred at (384, 500).
    QVControlSwitch* addSwitch(bool withLabels = true) {
        control = QVControlSwitch::create(Sprite::createWithSpriteFrameName("window-set-on.png"),
                                          Sprite::createWithSpriteFrameName("window-set-off.png"),
                                          Sprite::createWithSpriteFrameName("window-set-switch.png"),
                                          withLabels ? Label::createWithSystemFont("ON", "", 30) : nullptr,
                                          withLabels ? Label::createWithSystemFont("OFF", "", 30) : nullptr);
        control->setPosition(384, 500);
        control->addCallbackForControlEvents([this](Ref*, Control::EventType) { ++changes; },
                                             Control::EventType::VALUE_CHANGED);
        scene()->addChild(control);
        node = control->getSwitchNode();
        return control;
    }
    // The position is measured inside the switch node, where 0 is the middle of the switch:
    // negative is the off side and positive the on side.
    float thumbX() const { return node->getThumbNode()->getPositionX(); }
    Vec2 centre() const { return worldCentre(control); }

    QVControlSwitch* control = nullptr;
    QVControlSwitchNode* node = nullptr;
    int changes = 0;
};

TEST_F(QVControlSwitchTest, EndsAndLabelsFollowTheSizes) {
    addSwitch();
    EXPECT_EQ(control->getContentSize(), Size(120, 52));
    EXPECT_TRUE(control->isOn());
    // Half the width less half the height gives the end, 60 - 26 = 34. The 48-point thumb then
    // reaches 34 + 24 = 58 and stays 2 from the edge, the same gap as above and below it.
    EXPECT_EQ(node->getOnThumbX(), 34);
    EXPECT_EQ(node->getOffThumbX(), -34);
    EXPECT_EQ(thumbX(), 34);
    EXPECT_EQ(node->getPosition(), Vec2(60, 26));

    struct Case {
        bool on;
        float thumb;
        float labelSign;   // the label sits on the side the thumb left free
    };
    // The switch starts on, so setting off first makes both calls real changes of state.
    for (const Case& c : {Case{false, -34, 1}, Case{true, 34, -1}}) {
        SCOPED_TRACE(c.on);
        control->setOn(c.on);
        Label* shownLabel = c.on ? node->getOnLabel() : node->getOffLabel();
        Label* hiddenLabel = c.on ? node->getOffLabel() : node->getOnLabel();
        // Setting the state in code moves the thumb at once, with no time advanced.
        EXPECT_EQ(thumbX(), c.thumb);
        EXPECT_EQ(node->getOnNode()->isVisible(), c.on);
        EXPECT_EQ(node->getOffNode()->isVisible(), !c.on);
        EXPECT_TRUE(shownLabel->isVisible());
        EXPECT_FALSE(hiddenLabel->isVisible());
        const Size text = shownLabel->getContentSize();
        // The label keeps the same distance from the end as from the top. A text 50 wide and 30
        // high would have a margin of (52 - 30) / 2 = 11 and its centre at 60 - 25 - 11 = 24, so
        // its outer edge would be at 49.
        EXPECT_FLOAT_EQ(shownLabel->getPositionX(), c.labelSign * (60 - text.width / 2 - (52 - text.height) / 2));
        EXPECT_EQ(shownLabel->getPositionY(), 0);
        EXPECT_EQ(node->getChildren().back(), node->getThumbNode());   // drawn on top
    }
}

TEST_F(QVControlSwitchTest, TapFlipsAndAnnouncesAtOnceWhileTheThumbSlides) {
    addSwitch();
    tap(centre());
    EXPECT_FALSE(control->isOn());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(thumbX(), 34);

    advance(0.1);
    EXPECT_GT(thumbX(), -34);
    EXPECT_LT(thumbX(), 34);
    EXPECT_TRUE(node->getOffNode()->isVisible());   // heading for the off end
    // Neither label shows while the thumb is under way; the new one appears when it arrives.
    EXPECT_FALSE(node->getOnLabel()->isVisible());
    EXPECT_FALSE(node->getOffLabel()->isVisible());

    advance(0.1);
    EXPECT_EQ(thumbX(), -34);
    EXPECT_TRUE(node->getOffLabel()->isVisible());
    // The arrival of the thumb must not announce the change a second time.
    EXPECT_EQ(changes, 1);

    tap(centre());
    advance(0.2);
    EXPECT_TRUE(control->isOn());
    EXPECT_EQ(thumbX(), 34);
    EXPECT_EQ(changes, 2);
}

TEST_F(QVControlSwitchTest, DragDecidesByTheSideItIsLetGoOn) {
    struct Case {
        const char* name;
        bool startOn;
        float releaseFromMiddle;
        bool on;
    };
    // The third value is where the finger lets go, measured from the middle of the switch. From
    // off, a release at -1 means the thumb has travelled 33 of the 34 points to the middle and
    // still falls back.
    const Case cases[] = {
        {"off, dragged past the middle", false, 10, true},
        {"off, let go just left of the middle", false, -1, false},
        {"on, dragged left of the middle", true, -10, false},
        {"on, dragged back onto the right", true, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addSwitch();
        control->setOn(c.startOn);
        changes = 0;
        const Vec2 thumb = worldCentre(node->getThumbNode());
        // The thumb is grabbed at its centre, so the release offset is also where the thumb ends
        // up before it slides to an end.
        drag(thumb, Vec2(centre().x + c.releaseFromMiddle, thumb.y));
        EXPECT_EQ(control->isOn(), c.on);
        // A finished drag announces itself once even when the switch ends in the state it started
        // in, as in the second and fourth cases.
        EXPECT_EQ(changes, 1);
        advance(0.2);
        EXPECT_EQ(thumbX(), c.on ? 34 : -34);
        control->removeFromParent();
    }
}

TEST_F(QVControlSwitchTest, DraggedThumbFollowsTheFingerAndStopsAtTheEnds) {
    addSwitch();
    control->setOn(false);
    const Vec2 thumb = worldCentre(node->getThumbNode());
    touchDown(thumb);
    touchMove(thumb + Vec2(20, 0));
    // The thumb starts at -34 and moves as far as the finger: -34 + 20 = -14. It is still left of
    // the middle, yet the on background already shows.
    EXPECT_EQ(thumbX(), -14);
    EXPECT_TRUE(node->getOnNode()->isVisible());   // leaving the off end
    touchMove(thumb + Vec2(200, 0));
    // An unlimited move would end at -34 + 200 = 166, so the thumb is held at the on end.
    EXPECT_EQ(thumbX(), 34);
    touchUp(thumb + Vec2(200, 0));
    EXPECT_TRUE(control->isOn());
}

TEST_F(QVControlSwitchTest, DisabledSwitchIsHalfTransparentAndIgnoresTouches) {
    addSwitch();
    control->setEnabled(false);
    EXPECT_EQ(node->getOpacity(), 128);
    // The opacity is set on the switch node and has to pass down to the thumb, which is why the
    // displayed value is read.
    EXPECT_EQ(node->getThumbNode()->getDisplayedOpacity(), 128);
    tap(centre());
    // On an enabled switch this release 50 left of the middle would turn it off.
    drag(centre(), centre() - Vec2(50, 0));
    EXPECT_TRUE(control->isOn());
    EXPECT_EQ(changes, 0);

    control->setEnabled(true);
    EXPECT_EQ(node->getThumbNode()->getDisplayedOpacity(), 255);
    tap(centre());
    EXPECT_FALSE(control->isOn());
}

TEST_F(QVControlSwitchTest, WorksWithoutLabelsAndRefusesMissingNodes) {
    addSwitch(false);
    tap(centre());
    advance(0.2);
    EXPECT_EQ(thumbX(), -34);
    // Labels may be left out altogether, but a missing off background makes create return null.
    EXPECT_EQ(QVControlSwitch::create(Sprite::create(), nullptr, Sprite::create()), nullptr);
}

}  // namespace
