#pragma once
// Actions that take no time: each does its work once, in the first step it gets.
#include <functional>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    ActionInstant* clone() const override = 0;

protected:
    virtual void execute() = 0;

private:
    bool _done = false;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    bool init(const std::function<void()>& function);
    CallFunc* clone() const override;
protected:
    void execute() override;
private:
    std::function<void()> _function;
};

// A call that receives the node running it.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);
    bool init(const std::function<void(Node*)>& function);
    CallFuncN* clone() const override;
protected:
    void execute() override;
private:
    std::function<void(Node*)> _function;
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    Show* clone() const override;
protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    Hide* clone() const override;
protected:
    void execute() override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    Place* clone() const override;
protected:
    void execute() override;
private:
    Vec2 _position;
};

// Flips a sprite; other nodes are left as they are.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);
    bool init(bool flipped);
    FlipX* clone() const override;
protected:
    void execute() override;
private:
    bool _flipped = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);
    bool init(bool flipped);
    FlipY* clone() const override;
protected:
    void execute() override;
private:
    bool _flipped = false;
};

// Removes the node running it from its parent (with clean-up unless asked otherwise).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    RemoveSelf* clone() const override;
protected:
    void execute() override;
private:
    bool _cleanup = true;
};

}  // namespace engine
