#pragma once
// Actions made of other actions. They hand time on exactly: the time a member did not need in the
// step it finished goes to the next member in that same step, so instant actions after a finished
// member run in the same frame. A composite stopped from inside one of its members (a call that
// stops the node's actions) runs nothing more.
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class CompositeAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) final;
    // Progress from an easing wrapper: moves forward to t × duration (never back).
    void update(float t) final;
    void stop() override;
    float getOvershoot() const override { return _overshoot; }

protected:
    // Advances the members by dt; sets _done and _overshoot when finished.
    virtual void advance(float dt) = 0;
    virtual void stopRunningMembers() = 0;
    // True when a member's step stopped this action.
    bool stopped() const { return _stopped; }
    void finish(float overshoot) { _done = true; _overshoot = overshoot; }

private:
    bool _stopped = false;
    float _overshoot = 0;
};

class Sequence : public CompositeAction {
public:
    // Sequence::create(a, b, c) or with a trailing nullptr; null members are skipped.
    template <class... Actions>
    static Sequence* create(Actions... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;

protected:
    void advance(float dt) override;
    void stopRunningMembers() override;

private:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    size_t _index = 0;
    bool _currentStarted = false;
};

// Runs its members together; it lasts as long as its longest member. An empty spawn finishes in
// its first step.
class Spawn : public CompositeAction {
public:
    template <class... Actions>
    static Spawn* create(Actions... actions) {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;

protected:
    void advance(float dt) override;
    void stopRunningMembers() override;

private:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<bool> _finished;
};

class Repeat : public CompositeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    FiniteTimeAction* getInnerAction() const { return _inner.get(); }

protected:
    void advance(float dt) override;
    void stopRunningMembers() override;

private:
    RefPtr<FiniteTimeAction> _inner;
    unsigned _times = 0;
    unsigned _count = 0;
    bool _innerStarted = false;
};

// Repeats its member until stopped; it is never done. A member of zero duration runs once a step.
class RepeatForever : public CompositeAction {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    FiniteTimeAction* getInnerAction() const { return _inner.get(); }

protected:
    void advance(float dt) override;
    void stopRunningMembers() override;

private:
    RefPtr<FiniteTimeAction> _inner;
    bool _innerStarted = false;
};

// Runs an action on another node; it counts as running on the node that runs the targeted action.
class TargetedAction : public CompositeAction {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    bool init(Node* target, FiniteTimeAction* action);
    TargetedAction* clone() const override;
    void startWithTarget(Node* target) override;
    Node* getForcedTarget() const { return _forcedTarget.get(); }

protected:
    void advance(float dt) override;
    void stopRunningMembers() override;

private:
    RefPtr<Node> _forcedTarget;
    RefPtr<FiniteTimeAction> _inner;
    bool _innerDone = false;
};

}  // namespace engine
