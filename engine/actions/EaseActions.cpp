/*
 * Bends the progress of a wrapped action: the wrapper's update passes ease(t) to the inner update.
 * The inner action is never stepped here, only started, updated and stopped with the wrapper,
 * whose duration equals its own.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

namespace engine {

namespace easing {

namespace {
constexpr float kBackOvershoot = 1.70158f;
}

float backIn(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Dips below 0 before rising: t = 0.5 gives about -0.088, so the inner action first backs away
    // from its goal.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float backOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float u = t - 1;
    // Passes 1 before settling: t = 0.5 gives about 1.088.
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

float circleInOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float u = t * 2;
    // Both halves keep u within -1 to 1, so the root never gets a negative number. t = 0.25 gives
    // about 0.067 and t = 0.75 about 0.933.
    if (u < 1) return -0.5f * (std::sqrt(1 - u * u) - 1);
    u -= 2;
    return 0.5f * (std::sqrt(1 - u * u) + 1);
}

}  // namespace easing

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    _inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::update(float t) { _inner->update(ease(t)); }

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return createAutoreleased<EaseBackIn>(action); }
EaseBackIn* EaseBackIn::clone() const { return create(_inner->clone()); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return createAutoreleased<EaseBackOut>(action); }
EaseBackOut* EaseBackOut::clone() const { return create(_inner->clone()); }

EaseCircleActionInOut* EaseCircleActionInOut::create(ActionInterval* action) {
    return createAutoreleased<EaseCircleActionInOut>(action);
}
EaseCircleActionInOut* EaseCircleActionInOut::clone() const { return create(_inner->clone()); }

}  // namespace engine
