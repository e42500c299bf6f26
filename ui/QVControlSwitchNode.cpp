/*
 * Works out the two end positions of the thumb once, then derives everything visible from the
 * thumb's x. Direct calls and the tween both go through setSliderXPosition, so backgrounds and
 * labels cannot get out of step with the thumb. The end last reached is remembered, because x
 * alone does not tell which way the thumb is going.
 */
#include "ui/QVControlSwitchNode.h"

#include <algorithm>

#include "engine/scene/Label.h"

using namespace engine;

QVControlSwitchNode* QVControlSwitchNode::create(Node* on, Node* off, Node* thumb, Label* onText, Label* offText) {
    auto* node = new QVControlSwitchNode();
    if (node->initWithMaskNode(on, off, thumb, onText, offText)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool QVControlSwitchNode::initWithMaskNode(Node* on, Node* off, Node* thumb, Label* onText, Label* offText) {
    if (!on || !off || !thumb || !Node::init()) return false;
    onNode = on;
    offNode = off;
    thumbNode = thumb;
    onLabel = onText;
    offLabel = offText;

    const float width = std::max(on->getContentSize().width, off->getContentSize().width);
    const float height = std::max(on->getContentSize().height, off->getContentSize().height);
    const Size thumbSize = thumb->getContentSize();
    // Half the rim is the gap around the thumb at either end. A 100 by 40 switch with a 30 by 30
    // thumb has a rim of 10, so the ends lie at 30 and -30.
    const float rim = height - thumbSize.height;
    onThumbX = width / 2 - thumbSize.width / 2 - rim / 2;
    offThumbX = rim / 2 + thumbSize.width / 2 - width / 2;

    on->setPosition(Vec2::ZERO);
    off->setPosition(Vec2::ZERO);
    addChild(on);
    addChild(off);
    if (onText) addChild(onText);
    if (offText) addChild(offText);
    // Added last, so the thumb is drawn over the backgrounds and labels.
    addChild(thumb);
    setContentSize(Size(width, height));
    // Needs the content size, from which the labels are placed, and records the off end as the
    // first one reached.
    setSliderXPosition(offThumbX);
    return true;
}

void QVControlSwitchNode::setSliderXPosition(float x) {
    const Size size = getContentSize();
    if (onLabel) onLabel->setVisible(false);
    if (offLabel) offLabel->setVisible(false);
    if (x <= offThumbX) {
        x = offThumbX;
        settledThumbX = offThumbX;
        offNode->setVisible(true);
        onNode->setVisible(false);
        if (offLabel) {
            const Size text = offLabel->getContentSize();
            offLabel->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            // The off text goes to the right, where the thumb is not. In a 100 by 40 switch a 30
            // by 20 text is centred at 25, 10 points from the edge; the on text mirrors this at
            // -25.
            offLabel->setPosition(size.width / 2 - text.width / 2 - (size.height - text.height) / 2, 0);
            offLabel->setVisible(true);
        }
    } else if (x >= onThumbX) {
        x = onThumbX;
        settledThumbX = onThumbX;
        onNode->setVisible(true);
        offNode->setVisible(false);
        if (onLabel) {
            const Size text = onLabel->getContentSize();
            onLabel->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            onLabel->setPosition(text.width / 2 - size.width / 2 + (size.height - text.height) / 2, 0);
            onLabel->setVisible(true);
        }
    } else {
        // On its way: the background of the end it is leaving for.
        const bool leavingOff = settledThumbX == offThumbX;
        onNode->setVisible(leavingOff);
        offNode->setVisible(!leavingOff);
    }
    sliderXPosition = x;
    thumbNode->setPosition(x, 0);
}

void QVControlSwitchNode::updateTweenAction(float value, const std::string& key) {
    // Tweens under other names are ignored.
    if (key == kSliderKey) setSliderXPosition(value);
}
