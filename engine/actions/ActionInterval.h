#pragma once
// Actions that run over a duration. Timing rules (the board waits on running actions, so these are
// exact): every step adds the frame's dt to the elapsed time; the action finishes in the step in
// which the elapsed time reaches its duration (within kTimeEpsilon, so 30 steps of 1/60 s finish a
// 0.5 s action in the 30th step); the last step always applies progress 1.
#include "engine/actions/Action.h"

namespace engine {

// Slack when comparing accumulated frame time with a duration: float sums of dt drift by far less.
inline constexpr float kTimeEpsilon = 1e-4f;

class ActionInterval : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* clone() const override = 0;

    float getElapsed() const { return _elapsed; }
    // Time given in the finishing step beyond the duration; composites hand it on to what follows.
    virtual float getOvershoot() const;

protected:
    bool initWithDuration(float duration);

    float _elapsed = 0;
    bool _done = false;
};

// The time of `given` left over after `finished` completed in a step of that length: an instant
// action uses none of it.
float leftoverTime(const FiniteTimeAction* finished, float given);

}  // namespace engine
