/*
 * Stopping clears the current target but keeps the original one.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
}

void Action::stop() { _target = nullptr; }

}  // namespace engine
