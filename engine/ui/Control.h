#pragma once
// The base of touchable widgets: an enabled / selected / highlighted state and control events with
// targets per event.
//
// Controls are anchored at their middle. A control claims touches through a swallowing one-by-one listener bound to itself while it is in
// the running scene. It ignores touches while disabled or while it or any ancestor is hidden; the
// subclass hooks (onTouchBegan …) only see touches that pass that test.
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/TouchHooks.h"

namespace engine {

class Event;

class Control : public Node {
public:
    // Bit flags: a target may listen to several at once, and several may be sent together.
    enum class EventType : unsigned {
        TOUCH_DOWN = 1 << 0,
        DRAG_INSIDE = 1 << 1,
        DRAG_OUTSIDE = 1 << 2,
        DRAG_ENTER = 1 << 3,
        DRAG_EXIT = 1 << 4,
        TOUCH_UP_INSIDE = 1 << 5,
        TOUCH_UP_OUTSIDE = 1 << 6,
        TOUCH_CANCEL = 1 << 7,
        VALUE_CHANGED = 1 << 8,
    };
    enum class State { NORMAL = 1, HIGHLIGHTED = 2, DISABLED = 4, SELECTED = 8 };

    using Callback = std::function<void(Ref* sender, EventType event)>;

    Control() = default;
    static Control* create();
    bool init() override;

    // Calls target->action(this, event) for each of `events` sent, while the target lives.
    template <class T, class U>
        requires std::is_base_of_v<U, T> && std::is_base_of_v<Ref, T>
    void addTargetWithActionForControlEvents(T* target, void (U::*action)(Ref*, EventType), EventType events) {
        addInvocation(target, actionKey(action),
                      [target, action](Ref* sender, EventType event) { (target->*action)(sender, event); }, events);
    }
    template <class T, class U>
        requires std::is_base_of_v<U, T>
    void removeTargetWithActionForControlEvents(T* target, void (U::*action)(Ref*, EventType), EventType events) {
        removeInvocations(target, actionKey(action), events);
    }
    // A target-less handler (lambdas); it stays until removeAllTargets.
    void addCallbackForControlEvents(Callback callback, EventType events);
    void removeAllTargets();

    // Sends each event of `events` to its targets, in the order they were added.
    virtual void sendActionsForControlEvents(EventType events);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    // DISABLED wins over HIGHLIGHTED, which wins over SELECTED.
    State getState() const;

    // The touch in this control's own coordinates, and whether it lies on the control.
    Vec2 getTouchLocation(Touch* touch) const;
    virtual bool isTouchInside(Touch* touch) const;

    // Touch hooks for subclasses; the base claims nothing.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onEnter() override;
    void onExit() override;

protected:
    // Called after a state change so subclasses can redraw.
    virtual void needsLayout() {}

private:
    using ActionKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Invocation {
        const void* target;
        ActionKey action;
        AliveToken alive;
        bool hasTarget;
        Callback call;
        EventType events;
    };

    template <class M>
    static ActionKey actionKey(M action) {
        static_assert(sizeof(M) <= sizeof(ActionKey));
        ActionKey key{};
        std::memcpy(key.data(), &action, sizeof(M));
        return key;
    }
    void addInvocation(Ref* target, const ActionKey& action, Callback call, EventType events);
    void removeInvocations(const void* target, const ActionKey& action, EventType events);
    bool acceptsTouches() const;

    std::vector<Invocation> _invocations;
    TouchHooks _touchHooks;
    bool _enabled = true;
    bool _selected = false;
    bool _highlighted = false;
};

constexpr Control::EventType operator|(Control::EventType a, Control::EventType b) {
    return static_cast<Control::EventType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr Control::EventType operator&(Control::EventType a, Control::EventType b) {
    return static_cast<Control::EventType>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
// True when `events` includes any of `wanted`.
constexpr bool hasControlEvent(Control::EventType events, Control::EventType wanted) {
    return (static_cast<unsigned>(events) & static_cast<unsigned>(wanted)) != 0;
}

}  // namespace engine
