#pragma once
// Binds a widget's touch hooks to a swallowing one-by-one listener bound to the widget.
#include <functional>

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Node;
class Touch;

class TouchHooks {
public:
    struct Hooks {
        std::function<bool(Touch*, Event*)> began;
        std::function<void(Touch*, Event*)> moved, ended, cancelled;
    };

    TouchHooks() = default;
    TouchHooks(const TouchHooks&) = delete;
    TouchHooks& operator=(const TouchHooks&) = delete;
    ~TouchHooks();

    // Registers with the scene-graph priority of `owner` (once; later calls do nothing until detach).
    // The dispatcher keeps the owner alive through each hook, so a handler may remove it.
    void attach(Node* owner, Hooks hooks);
    // Unregisters; safe inside one of the hooks.
    void detach();
    bool isAttached() const { return _listener != nullptr; }

private:
    EventListenerTouchOneByOne* _listener = nullptr;   // retained while attached
};

}  // namespace engine
