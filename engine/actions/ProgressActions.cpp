/*
 * Moves a ProgressTimer's percentage linearly between two ends; a target of another type is left
 * untouched. ProgressTo shares that update and only fills in its start value once it has a target.
 */
#include "engine/actions/ProgressActions.h"

#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
    _from = fromPercentage;
    _to = toPercentage;
    return initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(_duration, _from, _to); }

void ProgressFromTo::update(float t) {
    // The end value is set exactly at t == 1, so float rounding cannot leave it slightly off. From
    // 20 to 80, t = 0.25 gives 35.
    if (auto* timer = dynamic_cast<ProgressTimer*>(_target))
        timer->setPercentage(t == 1 ? _to : _from + (_to - _from) * t);
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return createAutoreleased<ProgressTo>(duration, percentage);
}

ProgressTo* ProgressTo::clone() const { return create(_duration, _to); }

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Replaces the 0 that init passed, on each start, so a rerun continues from where the timer
    // then stands.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) _from = timer->getPercentage();
}

}  // namespace engine
