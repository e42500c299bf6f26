/*
 * Runs groups of actions by handing them slices of time. step receives elapsed time and update
 * receives progress; both turn it into a dt, add it to _elapsed and call the subclass's advance,
 * which steps the members and, except in RepeatForever, calls finish with the time left over. A
 * stop can arrive from inside a member's step, so each advance checks stopped() right after
 * stepping and leaves at once. Cloning a composite clones its members too, so two copies never
 * share running state.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

namespace engine {

namespace {
// Takes a reference to each action so that it outlives the caller's vector. The result may be
// shorter than the input, and later code can call its entries without a null check.
std::vector<RefPtr<FiniteTimeAction>> keepAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> kept;
    for (FiniteTimeAction* action : actions)
        if (action) kept.emplace_back(action);
    return kept;
}

// The returned pointers hold no references; the createWithVector call that receives them takes
// those through init, so pass the result on at once.
std::vector<FiniteTimeAction*> clones(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions) copies.push_back(action->clone());
    return copies;
}
}  // namespace

// --- common ----------------------------------------------------------------------------------

void CompositeAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _stopped = false;
    _overshoot = 0;
}

void CompositeAction::step(float dt) {
    if (_done || _stopped) return;
    RefPtr<Action> keepAlive(this);   // a member's call may drop the last other reference
    dt = std::max(0.0f, dt);
    // Counted here as in update, so that update can subtract what the members have already been
    // given.
    _elapsed += dt;
    advance(dt);
}

void CompositeAction::update(float t) {
    if (_done || _stopped) return;
    RefPtr<Action> keepAlive(this);
    // At the end, hand on more than enough so that rounding never leaves a member unfinished.
    float goal = t >= 1 ? _duration + 1.0f : t * _duration;
    // With a duration of 4 and 1.5 already handed out, t = 0.5 gives a goal of 2 and a dt of 0.5.
    // When an easing curve dips back, dt is not positive and the members wait.
    float dt = goal - _elapsed;
    if (dt <= 0) return;
    _elapsed += dt;
    advance(dt);
}

void CompositeAction::stop() {
    // A finished composite has already stopped its members, and a repeated call finds _stopped
    // set, so they are not stopped a second time.
    if (!_stopped && !_done) stopRunningMembers();
    _stopped = true;
    ActionInterval::stop();
}

// --- Sequence --------------------------------------------------------------------------------

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    _actions = keepAll(actions);
    float total = 0;
    for (const auto& action : _actions) total += action->getDuration();
    return initWithDuration(total);
}

Sequence* Sequence::clone() const { return createWithVector(clones(_actions)); }

void Sequence::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    // No member starts here. Each starts in advance when its turn comes, so a MoveTo reads the
    // position that the member before it left.
    _index = 0;
    _currentStarted = false;
}

void Sequence::advance(float dt) {
    float budget = dt;
    while (_index < _actions.size()) {
        FiniteTimeAction* current = _actions[_index].get();
        if (!_currentStarted) {
            // Set before the start call, so that a stop arriving from inside it also reaches this
            // member.
            _currentStarted = true;
            current->startWithTarget(_target);
        }
        current->step(budget);
        // Comes before isDone, because the stop has already dealt with this member; going on could
        // stop it again or start the next one.
        if (stopped()) return;
        if (!current->isDone()) return;
        // With members of 0.5 and 1 and a step of 0.7, the first leaves 0.2 and the second gets it
        // in the same step.
        budget = leftoverTime(current, budget);
        current->stop();
        _currentStarted = false;
        ++_index;
    }
    // An empty sequence comes here in its first step with the whole dt left over.
    finish(budget);
}

void Sequence::stopRunningMembers() {
    // Earlier members were stopped as they finished and later ones have not started, so only the
    // current one can need it.
    if (_currentStarted && _index < _actions.size()) _actions[_index]->stop();
    _currentStarted = false;
}

// --- Spawn -----------------------------------------------------------------------------------

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    _actions = keepAll(actions);
    float longest = 0;
    for (const auto& action : _actions) longest = std::max(longest, action->getDuration());
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const { return createWithVector(clones(_actions)); }

void Spawn::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    // Sized before any member starts, because stopRunningMembers reads one entry per member.
    _finished.assign(_actions.size(), false);
    for (const auto& action : _actions) action->startWithTarget(target);
}

void Spawn::advance(float dt) {
    // What is left of dt is what the member finishing last did not need; members that finished in
    // earlier steps needed none of it.
    float overshoot = dt;
    bool allFinished = true;
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* action = _actions[i].get();
        action->step(dt);
        if (stopped()) return;
        if (!action->isDone()) {
            allFinished = false;
            continue;
        }
        // Marked before the stop call, so that a stop of the whole spawn from inside it passes
        // this member by.
        _finished[i] = true;
        action->stop();
        // With a dt of 0.5, members needing 0.2 and 0.4 leave 0.3 and 0.1; the spawn passes on the
        // smaller, 0.1.
        overshoot = std::min(overshoot, leftoverTime(action, dt));
    }
    if (allFinished) finish(overshoot);
}

void Spawn::stopRunningMembers() {
    for (size_t i = 0; i < _actions.size(); ++i)
        if (!_finished[i]) _actions[i]->stop();
}

// --- Repeat ----------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    _inner = action;
    _times = times;
    // An action of 0.5 repeated 3 times lasts 1.5. With 0 times the repeat finishes in its first
    // step and never starts the action.
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const { return create(_inner->clone(), _times); }

void Repeat::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    _count = 0;
    _innerStarted = false;
}

void Repeat::advance(float dt) {
    float budget = dt;
    while (_count < _times) {
        if (!_innerStarted) {
            _innerStarted = true;
            // Starting again each round makes relative actions build on the round before.
            _inner->startWithTarget(_target);
        }
        _inner->step(budget);
        if (stopped()) return;
        if (!_inner->isDone()) return;
        budget = leftoverTime(_inner.get(), budget);
        _inner->stop();
        _innerStarted = false;
        ++_count;
    }
    finish(budget);
}

void Repeat::stopRunningMembers() {
    if (_innerStarted) _inner->stop();
    _innerStarted = false;
}

// --- RepeatForever ---------------------------------------------------------------------------

RepeatForever* RepeatForever::create(FiniteTimeAction* action) { return createAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action) return false;
    _inner = action;
    // The length of one round, though the action itself never calls finish.
    return initWithDuration(action->getDuration());
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

void RepeatForever::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    _innerStarted = false;
}

void RepeatForever::advance(float dt) {
    float budget = dt;
    bool ranZeroLength = false;
    while (true) {
        if (!_innerStarted) {
            // A zero-length round uses up no time, so the budget would never shrink and the loop
            // never end. Returning while _innerStarted is false lets the next step begin a new
            // round.
            if (ranZeroLength) return;
            _innerStarted = true;
            _inner->startWithTarget(_target);
        }
        _inner->step(budget);
        if (stopped()) return;
        if (!_inner->isDone()) return;
        budget = leftoverTime(_inner.get(), budget);
        _inner->stop();
        _innerStarted = false;
        if (_inner->getDuration() <= kTimeEpsilon) ranZeroLength = true;
    }
}

void RepeatForever::stopRunningMembers() {
    if (_innerStarted) _inner->stop();
    _innerStarted = false;
}

// --- TargetedAction --------------------------------------------------------------------------

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    return createAutoreleased<TargetedAction>(target, action);
}

bool TargetedAction::init(Node* target, FiniteTimeAction* action) {
    if (!target || !action) return false;
    _forcedTarget = target;
    _inner = action;
    return initWithDuration(action->getDuration());
}

// The copy acts on the same node but gets its own inner action.
TargetedAction* TargetedAction::clone() const { return create(_forcedTarget.get(), _inner->clone()); }

void TargetedAction::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    _innerDone = false;
    // The inner action works on _forcedTarget, while the base class was started with the node that
    // runs this one.
    _inner->startWithTarget(_forcedTarget.get());
}

void TargetedAction::advance(float dt) {
    _inner->step(dt);
    if (stopped() || !_inner->isDone()) return;
    // Set before the stop call, so that stopRunningMembers cannot stop the inner action twice.
    _innerDone = true;
    _inner->stop();
    finish(leftoverTime(_inner.get(), dt));
}

void TargetedAction::stopRunningMembers() {
    if (!_innerDone) _inner->stop();
}

}  // namespace engine
