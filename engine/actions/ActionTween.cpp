/*
 * Maps progress linearly to a value and hands it to the target: from 10 to 20, progress 0.25 gives
 * 12.5. A target that is not a delegate gets nothing.
 */
#include "engine/actions/ActionTween.h"

#include "engine/scene/Node.h"

namespace engine {

ActionTween* ActionTween::create(float duration, const std::string& key, float from, float to) {
    return createAutoreleased<ActionTween>(duration, key, from, to);
}

bool ActionTween::init(float duration, const std::string& key, float from, float to) {
    _key = key;
    _from = from;
    _to = to;
    return initWithDuration(duration);
}

ActionTween* ActionTween::clone() const { return create(_duration, _key, _from, _to); }

void ActionTween::update(float t) {
    // The end value is passed as it is, free of rounding.
    if (auto* delegate = dynamic_cast<ActionTweenDelegate*>(_target))
        delegate->updateTweenAction(t == 1 ? _to : _from + (_to - _from) * t, _key);
}

}  // namespace engine
