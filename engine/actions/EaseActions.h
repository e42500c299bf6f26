#pragma once
// Easing wrappers: they run an interval action with its progress bent by an easing curve. Every
// curve is exact at 0 and 1, so an eased action still ends where the plain one would.
#include "engine/actions/ActionInterval.h"
#include "engine/core/Ref.h"

namespace engine {

namespace easing {
float backIn(float t);
float backOut(float t);
float circleInOut(float t);
}  // namespace easing

class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return _inner.get(); }

protected:
    bool initWithAction(ActionInterval* action);
    virtual float ease(float t) const = 0;
    RefPtr<ActionInterval> _inner;
};

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseBackIn* clone() const override;
protected:
    float ease(float t) const override { return easing::backIn(t); }
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseBackOut* clone() const override;
protected:
    float ease(float t) const override { return easing::backOut(t); }
};

class EaseCircleActionInOut : public ActionEase {
public:
    static EaseCircleActionInOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseCircleActionInOut* clone() const override;
protected:
    float ease(float t) const override { return easing::circleInOut(t); }
};

}  // namespace engine
