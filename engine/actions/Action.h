#pragma once
// The base of every action. The concrete actions (moves, fades, sequences, …) derive from these.
#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    virtual bool isDone() const { return true; }
    // Called by the action manager when the action starts running on `target`.
    virtual void startWithTarget(Node* target);
    // Called when the action finishes or is stopped; the target is no longer used afterwards.
    virtual void stop();
    // Advances by dt seconds of frame time.
    virtual void step(float dt) { (void)dt; }
    // Applies progress t in [0, 1].
    virtual void update(float t) { (void)t; }

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;
    Node* _target = nullptr;          // not retained: the action manager retains it
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

// An action with a duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    FiniteTimeAction* clone() const override = 0;
protected:
    float _duration = 0;
};

}  // namespace engine
