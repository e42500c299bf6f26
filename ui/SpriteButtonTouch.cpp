/*
 * Turns touches on a sprite into button presses: the begin handler decides whether the touch is
 * claimed, and the later handlers undo the press and decide whether the action runs.
 */
#include "ui/SpriteButtonTouch.h"

#include "common/CommonUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

// Tested in the node's own space, so its position and scale are taken into account.
bool insideNode(const Node* node, const Touch* touch) {
    const Vec2 local = node->convertToNodeSpace(touch->getLocation());
    return Rect(Vec2::ZERO, node->getContentSize()).containsPoint(local);
}

void scaleTo(Node* sprite, float scale) {
    // Ends a scale still in progress so that two do not compete; any other action running on the
    // sprite stops as well.
    sprite->stopAllActions();
    sprite->runAction(ScaleTo::create(kSpriteButtonScaleSeconds, scale));
}

}  // namespace

EventListenerTouchOneByOne* listenAsSpriteButton(Node* sprite, std::function<void()> action, ScrollView* list) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [sprite, list](Touch* touch, Event*) {
        if (!insideNode(sprite, touch)) return false;
        if (list && !list->getViewRect().containsPoint(touch->getLocation())) return false;
        scaleTo(sprite, kSpriteButtonPressedScale);
        return true;
    };
    listener->onTouchMoved = [sprite](Touch* touch, Event*) {
        // A move event without movement keeps the pressed look.
        if (touch->getDelta() == Vec2::ZERO) return;
        sprite->stopAllActions();
        if (sprite->getScale() != 1) sprite->runAction(ScaleTo::create(kSpriteButtonScaleSeconds, 1));
    };
    listener->onTouchCancelled = [sprite](Touch*, Event*) { scaleTo(sprite, 1); };
    listener->onTouchEnded = [sprite, list, action = std::move(action)](Touch* touch, Event*) {
        // Comes before the action, which may remove the sprite; nothing here uses the sprite once
        // the action has run.
        scaleTo(sprite, 1);
        if (!insideNode(sprite, touch)) return;
        // A drag that ends over the sprite was meant to scroll the list.
        if (list && list->isTouchMoved()) return;
        CommonUtils::playClickSound();
        action();
    };
    sprite->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, sprite);
    return listener;
}
