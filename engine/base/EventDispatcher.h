#pragma once
// Dispatches touches and custom events to listeners.
//
// Order: listeners with a negative fixed priority (lowest first), then node-bound listeners (the node
// drawn on top first), then listeners with a positive fixed priority (lowest first). Priority 0 is
// reserved for node-bound listeners. Listeners of nodes outside the running scene, of paused nodes
// and disabled listeners get nothing. Listeners may be added or removed during a dispatch: a listener
// added during a dispatch first hears the next one; a removed one is not called again.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/EventListener.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A fixed-priority (1) custom listener.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    // Dispatches synchronously. Touch events are routed one touch at a time: a began goes down the
    // listener order until a swallowing listener claims it; moved, ended and cancelled go to the
    // listeners that claimed that touch (matched by the Touch object).
    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Convenience for input fronts and tests: keeps one Touch per id and dispatches it.
    void dispatchTouch(EventTouch::EventCode code, int id, const Vec2& location);

    bool hasEventListener(const std::string& customEventName) const;
    size_t listenerCount() const;

private:
    struct Impl;
    Impl* _impl;
};

}  // namespace engine
