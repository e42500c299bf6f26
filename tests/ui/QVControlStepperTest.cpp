/*
 * Checks a stepper whose value changes through held, released, moved and cancelled touches on its
 * minus and plus sprites. addStepper puts a new one in the scene and stores it in the fixture,
 * where the position helpers and the change counter work on it, so it has to run before them.
 * Touches and advancing time then drive the repeats, and tests compare the value, the label, the
 * button colours and the number of change events. Loops remove their stepper before the next
 * round, since each new one sits at the same place.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/ui/UiFixture.h"
#include "ui/QVControlStepper.h"

using namespace engine;

namespace {

const Color3B kGrey(166, 166, 166);

class QVControlStepperTest : public UiFixture {
protected:
    // A 200 x 50 background with 40 x 40 buttons, centred at (384, 600).
    QVControlStepper* addStepper(int decimals = 0) {
        stepper = QVControlStepper::create(Sprite::createWithSpriteFrameName("stepper-minus.png"),
                                           Sprite::createWithSpriteFrameName("stepper-plus.png"),
                                           Label::createWithSystemFont("", "", 24),
                                           Sprite::createWithSpriteFrameName("stepper-bg.png"), decimals);
        stepper->setPosition(384, 600);
        stepper->addCallbackForControlEvents([this](Ref*, Control::EventType) { ++changes; },
                                             Control::EventType::VALUE_CHANGED);
        scene()->addChild(stepper);
        return stepper;
    }
    // Both touch points are looked up from the current stepper at each call, so they follow it
    // when a loop replaces it.
    Vec2 minus() const { return worldCentre(stepper->getMinusSprite()); }
    Vec2 plus() const { return worldCentre(stepper->getPlusSprite()); }
    std::string shown() const { return stepper->getValueLabel()->getString(); }

    QVControlStepper* stepper = nullptr;
    int changes = 0;
};

TEST_F(QVControlStepperTest, ButtonsKeepHalfTheHeightDifferenceFromTheEnds) {
    addStepper();
    EXPECT_EQ(stepper->getContentSize(), Size(200, 50));
    EXPECT_EQ(stepper->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    // The 40-point button in the 50-point height leaves (50 - 40) / 2 = 5 around it, so its centre
    // is 5 + 20 = 25 from the left end. The plus button mirrors this at 200 - 25 = 175.
    EXPECT_EQ(stepper->getMinusSprite()->getPosition(), Vec2(25, 25));
    EXPECT_EQ(stepper->getPlusSprite()->getPosition(), Vec2(175, 25));
    EXPECT_EQ(stepper->getValueLabel()->getPosition(), Vec2(100, 25));
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(changes, 0);   // building shows the value without announcing it
}

TEST_F(QVControlStepperTest, LabelShowsTheValueWithTheAskedDecimals) {
    struct Case {
        int decimals;
        double value;
        const char* text;
    };
    // 2.25 is exact in binary and lies halfway between 2.2 and 2.3; the expected text takes the
    // even digit. With no decimals 7.6 is rounded to 8, not cut to 7.
    const Case cases[] = {{0, 3.0, "3"}, {2, 3.0, "3.00"}, {1, 2.25, "2.2"}, {0, 7.6, "8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        addStepper(c.decimals);
        stepper->setValue(c.value);
        EXPECT_EQ(shown(), c.text);
        stepper->removeFromParent();
    }
}

TEST_F(QVControlStepperTest, HoldingRepeatsAfterTheFirstDelayThenFaster) {
    struct Case {
        double held;
        int steps;
    };
    // Repeats at 0.09, 0.18, 0.27, then every 0.03 s from 0.36; the release adds one.
    const Case cases[] = {{0, 1}, {0.05, 1}, {0.1, 2}, {0.3, 4}, {0.5, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        addStepper();
        changes = 0;
        touchDown(plus());
        advance(c.held);
        touchUp(plus());
        EXPECT_EQ(stepper->getValue(), c.steps);
        // Each step announces itself once, so the events match the value reached from 0.
        EXPECT_EQ(changes, c.steps);
        advance(0.5);   // released: nothing more
        EXPECT_EQ(stepper->getValue(), c.steps);
        stepper->removeFromParent();
    }
}

TEST_F(QVControlStepperTest, PressedButtonTurnsGreyUntilReleased) {
    addStepper();
    // Starting from 5 keeps both buttons away from their bounds, where a press would not light
    // them.
    stepper->setValue(5);
    touchDown(plus());
    EXPECT_EQ(stepper->getPlusSprite()->getColor(), kGrey);
    EXPECT_EQ(stepper->getMinusSprite()->getColor(), Color3B::WHITE);
    touchUp(plus());
    EXPECT_EQ(stepper->getPlusSprite()->getColor(), Color3B::WHITE);

    touchDown(minus());
    EXPECT_EQ(stepper->getMinusSprite()->getColor(), kGrey);
    EXPECT_EQ(stepper->getPlusSprite()->getColor(), Color3B::WHITE);
    touchUp(minus());
    EXPECT_EQ(stepper->getMinusSprite()->getColor(), Color3B::WHITE);
    // The release on plus raised the value to 6 and the release on minus brought it back to 5.
    EXPECT_EQ(stepper->getValue(), 5);
}

TEST_F(QVControlStepperTest, ButtonAtItsBoundNeitherLightsNorSteps) {
    struct Case {
        const char* name;
        double value;
        bool pressPlus;
    };
    const Case cases[] = {{"minus at the minimum", 0, false}, {"plus at the maximum", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addStepper();
        stepper->setValue(c.value);
        // The counter is cleared after the value is set, so what it holds later comes from the
        // press alone.
        changes = 0;
        const Vec2 point = c.pressPlus ? plus() : minus();
        Sprite* button = c.pressPlus ? stepper->getPlusSprite() : stepper->getMinusSprite();
        touchDown(point);
        EXPECT_EQ(button->getColor(), Color3B::WHITE);
        // Half a second would be enough for eight repeats away from the bound.
        advance(0.5);
        touchUp(point);
        EXPECT_EQ(stepper->getValue(), c.value);
        EXPECT_EQ(changes, 0);
        stepper->removeFromParent();
    }
}

TEST_F(QVControlStepperTest, HoldingStopsAtTheBound) {
    addStepper();
    stepper->setMaximumValue(4);
    stepper->setValue(2);
    touchDown(plus());
    // The repeats at 0.09 and 0.18 s take the value from 2 to 4; the remaining repeats and the
    // release must leave it there.
    advance(1.0);
    touchUp(plus());
    EXPECT_EQ(stepper->getValue(), 4);
    EXPECT_EQ(shown(), "4");
}

TEST_F(QVControlStepperTest, NewBoundsReclampAndAnnounceTheValue) {
    addStepper();
    stepper->setValue(8);
    changes = 0;
    stepper->setMaximumValue(5);
    EXPECT_EQ(stepper->getValue(), 5);
    EXPECT_EQ(shown(), "5");
    EXPECT_EQ(changes, 1);

    // The new minimum lies above the maximum of 5 set before, and the value follows the minimum.
    stepper->setMinimumValue(7);
    EXPECT_EQ(stepper->getValue(), 7);
    EXPECT_EQ(changes, 2);
    // A value below the range is raised to the minimum instead of being refused or stored as
    // given.
    stepper->setValue(-3);
    EXPECT_EQ(stepper->getValue(), 7);
}

TEST_F(QVControlStepperTest, LeavingTheControlStopsRepeatingAndReleasingOutsideAddsNothing) {
    addStepper();
    touchDown(plus());
    advance(0.1);   // one repeat so far
    touchMove(plus() + Vec2(0, 200));
    EXPECT_EQ(stepper->getPlusSprite()->getColor(), Color3B::WHITE);
    advance(0.5);
    // The finger is still 200 above the button here, so this release must not add the usual final
    // step and the value keeps its single repeat.
    touchUp(plus() + Vec2(0, 200));
    EXPECT_EQ(stepper->getValue(), 1);

    // Coming back in restarts the repeat from its first delay.
    touchDown(plus());
    touchMove(plus() + Vec2(0, 200));
    touchMove(plus());
    advance(0.1);
    touchUp(plus());
    // The value was 1; 0.1 s after the return holds one repeat, due at 0.09, and the release
    // inside adds another, which makes 3.
    EXPECT_EQ(stepper->getValue(), 3);
}

TEST_F(QVControlStepperTest, CancelledHoldStopsWithoutAFinalStep) {
    addStepper();
    touchDown(plus());
    advance(0.1);
    touchCancel(plus());
    advance(0.5);
    // The one repeat before the cancel remains, whereas a normal release would have made it 2.
    EXPECT_EQ(stepper->getValue(), 1);
    EXPECT_EQ(stepper->getPlusSprite()->getColor(), Color3B::WHITE);
}

TEST_F(QVControlStepperTest, WithoutAutorepeatOnlyTheReleaseSteps) {
    addStepper();
    stepper->setAutorepeat(false);
    touchDown(plus());
    advance(0.5);
    touchUp(plus());
    // With repeating on, the same hold would give 9.
    EXPECT_EQ(stepper->getValue(), 1);
}

TEST_F(QVControlStepperTest, MissingPartsGiveNoStepper) {
    // The first call lacks the minus sprite and the second the label; either gap makes create
    // return null.
    EXPECT_EQ(QVControlStepper::create(nullptr, Sprite::create(), Label::create(), Node::create(), 0), nullptr);
    EXPECT_EQ(QVControlStepper::create(Sprite::create(), Sprite::create(), nullptr, Node::create(), 0), nullptr);
}

}  // namespace
