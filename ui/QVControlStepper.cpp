/*
 * Turns touches into clamped value changes. A touch picks the pressed part, a repeating timer
 * steps by that part while the finger stays inside, and lifting the finger inside takes one more
 * step. Both kinds of step go through setValue, so clamping, the label and the event are handled
 * in one place. The part picked last is shared between the touch handlers and the timer, which is
 * how sliding from one button to the other changes the direction of a running repeat.
 */
#include "ui/QVControlStepper.h"

#include <algorithm>

#include "engine/base/Scheduler.h"
#include "engine/base/Touch.h"
#include "engine/core/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
const Color3B kPressedTint(166, 166, 166);
// Ticks after the first few come at the full repeat rate; before that every third one steps.
constexpr int kSlowTicks = 7;
constexpr int kSlowTickStride = 3;

bool locationOnButton(const Node* stepper, const Node* button, const Vec2& location) {
    // Going through world space ends in the button's own space, where its box starts at zero
    // wherever the button is placed.
    const Vec2 inButton = button->convertToNodeSpace(stepper->convertToWorldSpace(location));
    return Rect(Vec2::ZERO, button->getContentSize()).containsPoint(inButton);
}
}  // namespace

QVControlStepper* QVControlStepper::create(Sprite* minusSprite, Sprite* plusSprite, Label* valueLabel,
                                           Node* backgroundNode, int decimals) {
    auto* stepper = new QVControlStepper();
    if (stepper->initWithMinusSpriteAndPlusSprite(minusSprite, plusSprite, valueLabel, backgroundNode, decimals)) {
        stepper->autorelease();
        return stepper;
    }
    // Not yet autoreleased, so a failed control has to be deleted by hand.
    delete stepper;
    return nullptr;
}

bool QVControlStepper::initWithMinusSpriteAndPlusSprite(Sprite* minus, Sprite* plus, Label* label, Node* background,
                                                        int decimals) {
    if (!minus || !plus || !label || !background || !Control::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The doubled percent sign survives as one: decimals 1 gives "%.1f", which shows 3 as "3.0".
    valueFormat = engine::format("%%.%df", decimals);
    minusSprite = minus;
    plusSprite = plus;
    valueLabel = label;
    backgroundNode = background;

    const Size back = background->getContentSize();
    background->setPosition(back.width / 2, back.height / 2);
    addChild(background);
    label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    label->setPosition(background->getPosition());
    addChild(label);

    const Vec2 centre = background->getPosition();
    const Size minusSize = minus->getContentSize();
    const Size plusSize = plus->getContentSize();
    // Each button keeps the same gap to its side as above and below. On a 200 by 60 background, 40
    // by 40 buttons leave a gap of 10 and have their centres at x 30 and 170.
    minus->setPosition(centre.x - back.width / 2 + minusSize.width / 2 + (back.height - minusSize.height) / 2, centre.y);
    plus->setPosition(centre.x + back.width / 2 - plusSize.width / 2 - (back.height - plusSize.height) / 2, centre.y);
    addChild(minus);
    addChild(plus);

    const Rect minusBox = minus->getBoundingBox();
    const Rect plusBox = plus->getBoundingBox();
    const float buttonsHeight = std::max(minusBox.getMaxY(), plusBox.getMaxY()) -
                                std::min(minusBox.getMinY(), plusBox.getMinY());
    setContentSize(Size(std::max(back.width, minusSize.width + plusSize.width), std::max(back.height, buttonsHeight)));

    // Puts the starting value on the label without an event. The label and the format must be in
    // place by now.
    setValueWithSendingEvent(value, false);
    return true;
}

void QVControlStepper::setMinimumValue(double minimum) {
    // Stored before setValue, which clamps against it: raising the minimum from 0 to 5 moves a
    // value of 3 to 5. The event goes out even if the value stays as it was.
    minimumValue = minimum;
    setValue(value);
}

void QVControlStepper::setMaximumValue(double maximum) {
    maximumValue = maximum;
    setValue(value);
}

void QVControlStepper::setValue(double newValue) { setValueWithSendingEvent(newValue, true); }

void QVControlStepper::setValueWithSendingEvent(double newValue, bool send) {
    // The lower bound wins should the bounds ever cross.
    value = std::max(minimumValue, std::min(newValue, maximumValue));
    if (valueLabel) valueLabel->setString(engine::checkedFormat(valueFormat, {value}));
    // Sent last, so a listener that reads the value or the label finds the new one.
    if (send) sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void QVControlStepper::updateLayoutUsingTouchLocation(const Vec2& location) {
    // A button whose bound is already reached does not count as pressed: at the minimum, a touch
    // on minus ends in releaseButtons.
    if (locationOnButton(this, minusSprite.get(), location) && value > minimumValue) {
        touchedPart = MinusPart;
        minusSprite->setColor(kPressedTint);
        plusSprite->setColor(Color3B::WHITE);
    } else if (locationOnButton(this, plusSprite.get(), location) && value < maximumValue) {
        touchedPart = PlusPart;
        minusSprite->setColor(Color3B::WHITE);
        plusSprite->setColor(kPressedTint);
    } else {
        releaseButtons();
    }
}

void QVControlStepper::releaseButtons() {
    touchedPart = NoPart;
    minusSprite->setColor(Color3B::WHITE);
    plusSprite->setColor(Color3B::WHITE);
}

// NoPart matches neither line, so a touch between the buttons changes nothing.
void QVControlStepper::stepBy(TouchedPart part) {
    if (part == PlusPart) setValue(value + stepValue);
    if (part == MinusPart) setValue(value - stepValue);
}

void QVControlStepper::startAutorepeat() {
    // Starting from -1 makes the first tick step, and every restart begins with the slow phase
    // again.
    autorepeatCount = -1;
    schedule([this](float dt) { autorepeatTick(dt); }, kAutorepeatInterval, Scheduler::REPEAT_FOREVER,
             kAutorepeatFirstDelay, kAutorepeatKey);
}

void QVControlStepper::stopAutorepeat() { unschedule(kAutorepeatKey); }

void QVControlStepper::autorepeatTick(float) {
    if (!autorepeat) return;
    const int before = autorepeatCount++;
    // Steps fall on ticks 1, 4 and 7, then on every tick from the 10th, where before is 8. The
    // slow steps are thus three intervals, 0.09 seconds, apart.
    if (before > kSlowTicks || (before + 1) % kSlowTickStride == 0) stepBy(static_cast<TouchedPart>(touchedPart));
}

bool QVControlStepper::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch)) return false;
    updateLayoutUsingTouchLocation(getTouchLocation(touch));
    touchInsideFlag = true;
    if (autorepeat) startAutorepeat();
    return true;
}

void QVControlStepper::onTouchMoved(Touch* touch, Event*) {
    if (isTouchInside(touch)) {
        updateLayoutUsingTouchLocation(getTouchLocation(touch));
        // Only re-entry restarts the repeat. Restarting on each move would keep resetting the
        // count, and a finger that trembles would never reach the full rate.
        if (!touchInsideFlag) {
            touchInsideFlag = true;
            if (autorepeat) startAutorepeat();
        }
        return;
    }
    touchInsideFlag = false;
    releaseButtons();
    stopAutorepeat();
}

void QVControlStepper::onTouchEnded(Touch* touch, Event*) {
    const auto part = static_cast<TouchedPart>(touchedPart);
    minusSprite->setColor(Color3B::WHITE);
    plusSprite->setColor(Color3B::WHITE);
    stopAutorepeat();
    // A tap shorter than the first delay gets its only step here. Letting go outside takes none.
    if (isTouchInside(touch)) stepBy(part);
}

void QVControlStepper::onTouchCancelled(Touch*, Event*) {
    // A cancelled hold must not keep stepping on its own, nor take a last step.
    touchInsideFlag = false;
    releaseButtons();
    stopAutorepeat();
}
