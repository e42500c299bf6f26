/*
 * Keeps the state flags and the handler list of a widget and connects it to touch input. onEnter
 * attaches the touch hooks and onExit detaches them, so touches arrive only between the two.
 * Subclasses turn touches into events and pass them to sendActionsForControlEvents, which calls
 * the matching handlers. The state setters store their flag first and then call needsLayout, so an
 * override there already sees the new getState.
 */
#include "engine/ui/Control.h"

#include "engine/base/Touch.h"

namespace engine {

Control* Control::create() { return createAutoreleased<Control>(); }

bool Control::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

// Nothing is merged: adding the same target and action twice gives two calls per event. The alive
// token lets the send skip a target that has since been destroyed.
void Control::addInvocation(Ref* target, const ActionKey& action, Callback call, EventType events) {
    _invocations.push_back({target, action, target->aliveToken(), true, std::move(call), events});
}

void Control::addCallbackForControlEvents(Callback callback, EventType events) {
    _invocations.push_back({nullptr, ActionKey{}, AliveToken(), false, std::move(callback), events});
}

void Control::removeInvocations(const void* target, const ActionKey& action, EventType events) {
    for (auto it = _invocations.begin(); it != _invocations.end();) {
        if (it->hasTarget && it->target == target && it->action == action) {
            // Clears only the given bits. An entry for TOUCH_DOWN and TOUCH_CANCEL (1 | 128 = 129)
            // keeps 1 when TOUCH_CANCEL is removed, and is erased once no bit is left.
            it->events = static_cast<EventType>(static_cast<unsigned>(it->events) & ~static_cast<unsigned>(events));
            if (static_cast<unsigned>(it->events) == 0) {
                it = _invocations.erase(it);
                continue;
            }
        }
        ++it;
    }
}

void Control::removeAllTargets() { _invocations.clear(); }

void Control::sendActionsForControlEvents(EventType events) {
    // A handler may remove this control or change its targets: keep both alive for the whole send.
    RefPtr<Control> keep(this);
    // Working on a copy also means that a handler added during the send is first called by the
    // next one, and one removed during it may still be called now.
    const std::vector<Invocation> invocations = _invocations;
    // Combined events go out one at a time, lowest bit first: TOUCH_DOWN | VALUE_CHANGED (1 | 256)
    // makes two rounds over the handlers.
    for (unsigned bit = 1; bit <= static_cast<unsigned>(EventType::VALUE_CHANGED); bit <<= 1) {
        const auto event = static_cast<EventType>(bit);
        if (!hasControlEvent(events, event)) continue;
        for (const Invocation& invocation : invocations) {
            if (!hasControlEvent(invocation.events, event)) continue;
            // Tested right before the call, since an earlier handler in this same send may have
            // destroyed the target.
            if (invocation.hasTarget && !invocation.alive.alive()) continue;
            invocation.call(this, event);
        }
    }
}

void Control::setEnabled(bool enabled) {
    _enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    _selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    _highlighted = highlighted;
    needsLayout();
}

Control::State Control::getState() const {
    if (!_enabled) return State::DISABLED;
    if (_highlighted) return State::HIGHLIGHTED;
    if (_selected) return State::SELECTED;
    return State::NORMAL;
}

Vec2 Control::getTouchLocation(Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

bool Control::isTouchInside(Touch* touch) const {
    const Vec2 p = getTouchLocation(touch);
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(p);
}

bool Control::onTouchBegan(Touch*, Event*) { return false; }
void Control::onTouchMoved(Touch*, Event*) {}
void Control::onTouchEnded(Touch*, Event*) {}
void Control::onTouchCancelled(Touch*, Event*) {}

bool Control::acceptsTouches() const { return _enabled && isVisibleInTree(); }

void Control::onEnter() {
    Node::onEnter();
    // acceptsTouches is asked only when a touch begins. A control disabled or hidden during a
    // touch it has claimed still gets the later hooks, so subclasses must track that themselves.
    _touchHooks.attach(this, {[this](Touch* t, Event* e) { return acceptsTouches() && onTouchBegan(t, e); },
                              [this](Touch* t, Event* e) { onTouchMoved(t, e); },
                              [this](Touch* t, Event* e) { onTouchEnded(t, e); },
                              [this](Touch* t, Event* e) { onTouchCancelled(t, e); }});
}

void Control::onExit() {
    _touchHooks.detach();
    Node::onExit();
}

}  // namespace engine
