#pragma once
// Small nodes and actions that report what the engine does to them.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

// A node that logs its lifecycle hooks as "name:hook" and flags its destruction.
class ProbeNode : public engine::Node {
public:
    static ProbeNode* create(const std::string& name, std::vector<std::string>* log = nullptr,
                             bool* destroyed = nullptr) {
        auto* node = engine::createAutoreleased<ProbeNode>();
        node->setName(name);
        node->_log = log;
        node->_destroyed = destroyed;
        return node;
    }
    ~ProbeNode() override {
        if (_destroyed) *_destroyed = true;
    }
    // Entry hooks are logged before the engine walks the children, exit hooks after, so the log
    // shows the order in which the engine runs them.
    void onEnter() override { record("enter"); Node::onEnter(); }
    void onEnterTransitionDidFinish() override { record("finish"); Node::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { record("exitStart"); Node::onExitTransitionDidStart(); }
    void onExit() override { Node::onExit(); record("exit"); }

private:
    void record(const std::string& hook) {
        if (_log) _log->push_back(getName() + ":" + hook);
    }
    std::vector<std::string>* _log = nullptr;
    bool* _destroyed = nullptr;
};

// A timed action: finishes in the step in which its elapsed time reaches its duration, then calls
// `onFinish` (which may remove the target).
class ProbeAction : public engine::FiniteTimeAction {
public:
    static ProbeAction* create(float duration, std::function<void()> onFinish = {}) {
        auto* action = new ProbeAction();
        action->setDuration(duration);
        action->_onFinish = std::move(onFinish);
        action->autorelease();
        return action;
    }
    ProbeAction* clone() const override { return create(_duration, _onFinish); }
    void step(float dt) override {
        ++steps;
        _elapsed += dt;
        if (isDone() && _onFinish) _onFinish();
    }
    bool isDone() const override { return _elapsed + 1e-4f >= _duration; }
    void stop() override {
        ++stops;
        Action::stop();
    }
    int steps = 0;
    int stops = 0;

private:
    float _elapsed = 0;
    std::function<void()> _onFinish;
};

// Records the colour of every filled rectangle and the visible rect of each frame.
class RecordingRenderer : public engine::Renderer {
public:
    void beginFrame(const engine::Rect& visibleRect) override {
        visible = visibleRect;
        ++framesBegun;
    }
    void fillRect(const engine::AffineTransform& t, const engine::Rect& rect, const engine::Color4B& color) override {
        fills.push_back(color);
        fillRects.push_back(t.apply(rect));
    }
    engine::Rect visible;
    int framesBegun = 0;
    std::vector<engine::Color4B> fills;
    std::vector<engine::Rect> fillRects;
};
