/*
 * Performs one piece of work per start. step leads to update, which marks the action done and
 * calls execute; subclasses supply execute and their settings. startWithTarget clears the mark, so
 * the same action can run again, as in each round of a Repeat.
 */
#include "engine/actions/InstantActions.h"

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float dt) {
    (void)dt;
    update(1);
}

void ActionInstant::update(float t) {
    (void)t;
    if (_done) return;
    // Set before execute, so that a nested step or update from inside the work returns at once
    // instead of running it twice.
    _done = true;
    RefPtr<Action> keepAlive(this);   // the work may stop the action that runs it
    execute();
}

CallFunc* CallFunc::create(const std::function<void()>& function) { return createAutoreleased<CallFunc>(function); }
bool CallFunc::init(const std::function<void()>& function) {
    _function = function;
    return true;
}
// Copies the function object: values captured by value are copied too, while captured pointers
// still lead to the same objects.
CallFunc* CallFunc::clone() const { return create(_function); }
void CallFunc::execute() {
    // Calling an empty std::function throws, so an action made with one does nothing instead.
    if (_function) _function();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    return createAutoreleased<CallFuncN>(function);
}
bool CallFuncN::init(const std::function<void(Node*)>& function) {
    _function = function;
    return true;
}
CallFuncN* CallFuncN::clone() const { return create(_function); }
void CallFuncN::execute() {
    if (_function) _function(_target);
}

Show* Show::create() { return createAutoreleased<Show>(); }
Show* Show::clone() const { return create(); }
void Show::execute() {
    if (_target) _target->setVisible(true);
}

Hide* Hide::create() { return createAutoreleased<Hide>(); }
Hide* Hide::clone() const { return create(); }
void Hide::execute() {
    if (_target) _target->setVisible(false);
}

Place* Place::create(const Vec2& position) { return createAutoreleased<Place>(position); }
bool Place::init(const Vec2& position) {
    _position = position;
    return true;
}
Place* Place::clone() const { return create(_position); }
void Place::execute() {
    if (_target) _target->setPosition(_position);
}

FlipX* FlipX::create(bool flipped) { return createAutoreleased<FlipX>(flipped); }
bool FlipX::init(bool flipped) {
    _flipped = flipped;
    return true;
}
FlipX* FlipX::clone() const { return create(_flipped); }
void FlipX::execute() {
    // The cast gives null both for a node that is not a Sprite and for a null _target, so one test
    // covers both. The flip is set, not toggled, so a second run changes nothing more.
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setFlippedX(_flipped);
}

FlipY* FlipY::create(bool flipped) { return createAutoreleased<FlipY>(flipped); }
bool FlipY::init(bool flipped) {
    _flipped = flipped;
    return true;
}
FlipY* FlipY::clone() const { return create(_flipped); }
void FlipY::execute() {
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setFlippedY(_flipped);
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }
bool RemoveSelf::init(bool cleanup) {
    _cleanup = cleanup;
    return true;
}
RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }
void RemoveSelf::execute() {
    // The node is not used after this call, since removal may drop the last reference to it.
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

}  // namespace engine
