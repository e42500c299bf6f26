#pragma once
// Listeners: one-by-one touch listeners and custom-event listeners.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, CUSTOM };
    Type getType() const { return _type; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // The node it is bound to (scene-graph priority), or null (fixed priority).
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    bool isRegistered() const { return _registered; }
    bool isPaused() const { return _paused; }

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;
    Type _type;
    bool _enabled = true;
    bool _registered = false;
    bool _paused = false;
    bool _removed = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    uint64_t _order = 0;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    // Answering true claims the touch: this listener then gets its moved, ended and cancelled.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // A swallowing listener that claims a touch keeps it from the listeners below.
    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    bool _swallow = false;
    std::vector<RefPtr<Touch>> _claimedTouches;   // retained: a freed touch's address may come back
};

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);
    const std::string& getEventName() const { return _eventName; }
    std::function<void(EventCustom*)> onEvent;

private:
    EventListenerCustom() : EventListener(Type::CUSTOM) {}
    std::string _eventName;
};

}  // namespace engine
