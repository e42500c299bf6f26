#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _done = false;
}

void ActionInterval::step(float dt) {
    if (_done) return;
    _elapsed += std::max(0.0f, dt);
    // The slack also guarantees that the division below has a duration above zero; a zero duration
    // finishes in its first step.
    if (_elapsed + kTimeEpsilon >= _duration) {
        _done = true;
        update(1.0f);
        return;
    }
    update(std::clamp(_elapsed / _duration, 0.0f, 1.0f));
}

float ActionInterval::getOvershoot() const {
    // With a duration of 0.5 and 0.52 elapsed this gives 0.02; finishing within the slack gives 0,
    // not a negative time.
    return std::max(0.0f, _elapsed - _duration);
}

float leftoverTime(const FiniteTimeAction* finished, float given) {
    if (auto* interval = dynamic_cast<const ActionInterval*>(finished)) return interval->getOvershoot();
    return given;
}

}  // namespace engine
