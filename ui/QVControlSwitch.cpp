/*
 * Holds the on/off state and handles touches, while the switch node does the drawing. A drag moves
 * the thumb directly; when the touch ends or is cancelled, settle picks the new state and setOn
 * slides the thumb to the matching end. The state changes before the slide starts, so it can be
 * ahead of what is drawn.
 */
#include "ui/QVControlSwitch.h"

#include "engine/actions/ActionTween.h"
#include "engine/base/Touch.h"
#include "engine/scene/Label.h"
#include "ui/QVControlSwitchNode.h"

using namespace engine;

namespace {
// Marks the slide so that setOn can stop it without touching the node's other actions.
constexpr int kSlideActionTag = 0x5317;
}

QVControlSwitch* QVControlSwitch::create(Node* onNode, Node* offNode, Node* thumbNode) {
    return create(onNode, offNode, thumbNode, nullptr, nullptr);
}

QVControlSwitch* QVControlSwitch::create(Node* onNode, Node* offNode, Node* thumbNode, Label* onLabel,
                                         Label* offLabel) {
    auto* control = new QVControlSwitch();
    if (control->initWithMaskNode(onNode, offNode, thumbNode, onLabel, offLabel)) {
        control->autorelease();
        return control;
    }
    delete control;
    return nullptr;
}

bool QVControlSwitch::initWithMaskNode(Node* onNode, Node* offNode, Node* thumbNode, Label* onLabel,
                                       Label* offLabel) {
    if (!Control::init()) return false;
    switchNode = QVControlSwitchNode::create(onNode, offNode, thumbNode, onLabel, offLabel);
    if (!switchNode) return false;
    on = true;
    // Opacity set on the switch node reaches the backgrounds, the labels and the thumb.
    switchNode->setCascadeOpacityEnabled(true);
    const Size size = switchNode->getContentSize();
    // The node draws around its own origin, so that origin goes to the middle of the control.
    switchNode->setPosition(size.width / 2, size.height / 2);
    // The node starts at its off end; this brings it in line with the initial state, and no event
    // is sent.
    switchNode->setSliderXPosition(switchNode->getOnThumbX());
    addChild(switchNode);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(size);
    return true;
}

void QVControlSwitch::setOn(bool isOn, bool animated) {
    on = isOn;
    const float target = on ? switchNode->getOnThumbX() : switchNode->getOffThumbX();
    // A new slide replaces one still running, so two quick taps never fight over the thumb.
    switchNode->stopActionByTag(kSlideActionTag);
    if (animated) {
        auto* slide = ActionTween::create(kSlideSeconds, QVControlSwitchNode::kSliderKey,
                                          switchNode->getSliderXPosition(), target);
        slide->setTag(kSlideActionTag);
        switchNode->runAction(slide);
    } else {
        switchNode->setSliderXPosition(target);
    }
    // Sent even when the state stays the same, as after a drag let go on the side it came from.
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void QVControlSwitch::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    // The node does not exist until initWithMaskNode has made it, hence the check.
    if (switchNode) switchNode->setOpacity(enabled ? 255 : kDisabledOpacity);
}

Vec2 QVControlSwitch::locationFromTouch(Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

bool QVControlSwitch::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch)) return false;
    moved = false;
    // The distance from finger to thumb, kept through the drag so the thumb does not jump under
    // the finger. With the thumb at 30 and the touch at 85 it is 55; moving to 65 puts the thumb
    // at 10.
    initialTouchX = locationFromTouch(touch).x - switchNode->getSliderXPosition();
    return true;
}

void QVControlSwitch::onTouchMoved(Touch* touch, Event*) {
    // A move without distance must not turn a tap into a drag.
    if (touch->getDelta() == Vec2::ZERO) return;
    moved = true;
    switchNode->setSliderXPosition(locationFromTouch(touch).x - initialTouchX);
}

void QVControlSwitch::onTouchEnded(Touch* touch, Event*) { settle(touch); }

void QVControlSwitch::onTouchCancelled(Touch* touch, Event*) { settle(touch); }

void QVControlSwitch::settle(Touch* touch) {
    // After a drag the finger decides, not the thumb: on a switch 100 wide, 50 is on and 49 is
    // off.
    const bool turnOn = moved ? locationFromTouch(touch).x >= switchNode->getContentSize().width / 2 : !on;
    setOn(turnOn, true);
}
