/*
 * Delivers touch and custom events to registered listeners. Each dispatch takes an ordered
 * snapshot of the matching listeners, then calls those that can still hear when their turn comes,
 * so handlers may add or remove listeners meanwhile. Removal marks a listener at once, but its
 * list entry goes only when no dispatch is in progress. The start of a touch decides which
 * listeners claim it, and its later events reach only those. Nothing here takes a lock, so calls
 * must stay on one thread.
 */
#include "engine/base/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Drawing order of the running scene's tree, as Node::visit draws it: children with z < 0, the
// node, the other children.
void collectDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>& order) {
    const auto& children = node->getChildren();
    size_t i = 0;
    // Stops at the first child with z of 0 or more, so it relies on the children being sorted by
    // z.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(children[i], order);
    // The map's size serves as the running index and is read before order[node] inserts an entry.
    // A node with children at z -1 and z 0 gets index 1, between their 0 and 2.
    size_t index = order.size();
    order[node] = index;
    for (; i < children.size(); ++i) collectDrawOrder(children[i], order);
}

bool endsTouch(EventTouch::EventCode code) {
    return code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
}

}  // namespace

// The state behind the dispatcher. A listener in use is _registered and not _removed; one waiting
// for purge is the reverse. boundToNode counts only registered listeners that have a node, so
// adding and removing must keep it in step.
struct EventDispatcher::Impl {
    std::vector<EventListener*> listeners;   // retained, in order of registration
    int dispatching = 0;                     // nesting depth: removed listeners are purged at 0
    uint64_t nextOrder = 1;
    std::unordered_map<int, RefPtr<Touch>> touches;   // dispatchTouch's fingers by id
    // Registered listeners bound to each node: most nodes have none, and every node asks on its
    // way out, so those are answered without walking the list.
    std::unordered_map<const Node*, int> boundToNode;

    bool hasBound(const Node* node) const { return boundToNode.count(node) > 0; }

    void add(EventListener* listener) {
        listener->_registered = true;
        listener->_removed = false;
        listener->_order = nextOrder++;
        // A listener removed and registered again within one dispatch is still in the list. It
        // keeps that entry and its single retain, since a second entry would get it called twice.
        if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
            listener->retain();
            listeners.push_back(listener);
        }
    }

    void remove(EventListener* listener) {
        // Makes repeated removal harmless: a null, unregistered or already removed listener is
        // ignored, so the node's count drops once per registration.
        if (!listener || listener->_removed || !listener->_registered) return;
        listener->_removed = true;
        listener->_registered = false;
        if (listener->_node) {
            const auto bound = boundToNode.find(listener->_node);
            // The key goes when the count reaches zero, because hasBound only tests whether the
            // key exists.
            if (bound != boundToNode.end() && --bound->second == 0) boundToNode.erase(bound);
        }
        listener->_node = nullptr;
        purge();
    }

    // Drops removed listeners unless a dispatch is walking the list. Releasing may free nodes that
    // remove more listeners, so the list is settled first.
    void purge() {
        // During a dispatch the entries stay in place; dispatchEvent purges again once the depth
        // is back to 0.
        if (dispatching > 0) return;
        // Stable, so the survivors keep their registration order: with B removed, A, B, C becomes
        // A, C, and dead holds B.
        auto removed = std::stable_partition(listeners.begin(), listeners.end(),
                                             [](EventListener* l) { return !l->_removed; });
        std::vector<EventListener*> dead(removed, listeners.end());
        listeners.erase(removed, listeners.end());
        for (EventListener* listener : dead) listener->release();
    }

    // Returns retained references, so callers can remove while iterating: remove changes the list
    // itself and may drop the list's reference to the listener.
    template <class Match>
    std::vector<RefPtr<EventListener>> matching(Match match) const {
        std::vector<RefPtr<EventListener>> out;
        for (EventListener* listener : listeners)
            if (!listener->_removed && match(listener)) out.emplace_back(listener);
        return out;
    }

    // The listeners of one kind in dispatch order: negative fixed priorities, node-bound ones (the
    // node drawn on top first, ties by registration), the other fixed priorities.
    template <class Match>
    std::vector<RefPtr<EventListener>> ordered(Match match) const {
        std::vector<EventListener*> below, graph, above;
        for (EventListener* listener : listeners) {
            if (listener->_removed || !match(listener)) continue;
            // Fixed priority 0 belongs to the group after the nodes: listeners at -5, 0 and 3 plus
            // node-bound ones are called as -5, nodes, 0, 3.
            if (listener->_node) graph.push_back(listener);
            else (listener->_fixedPriority < 0 ? below : above).push_back(listener);
        }
        // Equal priorities fall back to the registration number, which gives a definite order
        // although std::sort is not stable.
        auto byPriority = [](EventListener* a, EventListener* b) {
            return a->_fixedPriority != b->_fixedPriority ? a->_fixedPriority < b->_fixedPriority
                                                          : a->_order < b->_order;
        };
        std::sort(below.begin(), below.end(), byPriority);
        std::sort(above.begin(), above.end(), byPriority);

        std::vector<std::pair<size_t, EventListener*>> onTop;
        Director* director = Director::existingInstance();
        // The whole tree is walked only if a node-bound listener matched. Without a running scene,
        // node-bound listeners are left out of the dispatch.
        if (!graph.empty() && director && director->getRunningScene()) {
            std::unordered_map<const Node*, size_t> drawOrder;
            collectDrawOrder(director->getRunningScene(), drawOrder);
            for (EventListener* listener : graph) {
                auto it = drawOrder.find(listener->_node);
                // A node outside the running scene's tree has no drawing index, so its listener is
                // left out.
                if (it != drawOrder.end()) onTop.emplace_back(it->second, listener);
            }
            // A higher index is drawn later and so lies on top. Stability keeps several listeners
            // of one node in list order.
            std::stable_sort(onTop.begin(), onTop.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        }

        std::vector<RefPtr<EventListener>> out;
        for (EventListener* listener : below) out.emplace_back(listener);
        for (auto& [index, listener] : onTop) out.emplace_back(listener);
        for (EventListener* listener : above) out.emplace_back(listener);
        return out;
    }

    // Asked just before each call and not when the snapshot is made, because an earlier handler of
    // the same dispatch may have removed, disabled or paused this listener, or stopped its node
    // from running.
    static bool canHear(const EventListener* listener) {
        if (listener->_removed || !listener->_registered || !listener->_enabled || listener->_paused) return false;
        return !listener->_node || listener->_node->isRunning();
    }

    void dispatchTouch(EventTouch* event, Touch* touch);
    void dispatchCustom(EventCustom* event);
};

// Runs one touch through the one-by-one listeners. Returning true from onTouchBegan claims the
// touch, and a claiming listener that swallows hides it from those after it. If A claims without
// swallowing and B, next in order, claims and swallows, C hears nothing, and a later move goes to
// A and then B.
void EventDispatcher::Impl::dispatchTouch(EventTouch* event, Touch* touch) {
    const EventTouch::EventCode code = event->getEventCode();
    auto order = ordered([](const EventListener* l) { return l->_type == EventListener::Type::TOUCH_ONE_BY_ONE; });
    for (const RefPtr<EventListener>& entry : order) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.get());
        if (code == EventTouch::EventCode::BEGAN) {
            // Without onTouchBegan a listener cannot claim a touch, so its other touch handlers
            // are not called either.
            if (!canHear(listener) || !listener->onTouchBegan) continue;
            RefPtr<Node> node = listener->_node;   // a handler may remove its own node
            event->setCurrentTarget(node.get());
            bool claimed = listener->onTouchBegan(touch, event);
            // If the handler removed its own listener, no claim is stored, but a swallowing
            // listener still ends the walk.
            if (claimed && !listener->_removed) listener->_claimedTouches.emplace_back(touch);
            if (claimed && listener->_swallow) break;
        } else {
            auto& claims = listener->_claimedTouches;
            auto claim = std::find_if(claims.begin(), claims.end(), [&](const RefPtr<Touch>& t) { return t.get() == touch; });
            if (claim == claims.end()) continue;
            // Dropped before the hearing check, so a listener paused or disabled in the meantime
            // does not hold on to a finished touch; it just misses the final call.
            if (endsTouch(code)) claims.erase(claim);
            if (!canHear(listener)) continue;
            auto& handler = code == EventTouch::EventCode::MOVED   ? listener->onTouchMoved
                            : code == EventTouch::EventCode::ENDED ? listener->onTouchEnded
                                                                   : listener->onTouchCancelled;
            if (handler) {
                RefPtr<Node> node = listener->_node;
                event->setCurrentTarget(node.get());
                handler(touch, event);
            }
            // Reached even without a handler for this code, as the claim alone is enough to
            // swallow. A listener that cannot hear was skipped above and lets the touch pass on.
            if (listener->_swallow) break;
        }
        if (event->isStopped()) break;
    }
    // The node was kept alive only by a local reference during the call, so the event must not go
    // on pointing to it.
    event->setCurrentTarget(nullptr);
}

// There is no claiming here: each listener of that name that can hear is called in order until one
// stops the event.
void EventDispatcher::Impl::dispatchCustom(EventCustom* event) {
    const std::string& name = event->getEventName();
    auto order = ordered([&](const EventListener* l) {
        return l->_type == EventListener::Type::CUSTOM && static_cast<const EventListenerCustom*>(l)->getEventName() == name;
    });
    for (const RefPtr<EventListener>& entry : order) {
        auto* listener = static_cast<EventListenerCustom*>(entry.get());
        if (!canHear(listener) || !listener->onEvent) continue;
        RefPtr<Node> node = listener->_node;
        event->setCurrentTarget(node.get());
        listener->onEvent(event);
        if (event->isStopped()) break;
    }
    event->setCurrentTarget(nullptr);
}

EventDispatcher::EventDispatcher() : _impl(new Impl) {}

EventDispatcher::~EventDispatcher() {
    // Done while _impl still exists, since releasing listeners may free nodes that call back to
    // remove more.
    removeAllEventListeners();
    delete _impl;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A registered listener is left as it is; it must be removed before it can be bound to another
    // node.
    if (!listener || !node || listener->_registered) return;
    listener->_node = node;
    listener->_fixedPriority = 0;
    // A listener added to a node that is not running starts paused and stays silent until
    // resumeEventListenersForTarget is called for that node.
    listener->_paused = !node->isRunning();
    _impl->add(listener);
    ++_impl->boundToNode[node];
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener || listener->_registered) return;
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    // The listener may still be paused from an earlier node registration, and with no node the
    // resume call could not reach it.
    listener->_paused = false;
    _impl->add(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    // Priority 1 puts the callback after node-bound listeners and after those at fixed priority 0.
    // The list retains the listener, so the returned pointer can be used to remove it later.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) { _impl->remove(listener); }

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    if (_impl->hasBound(node))
        for (const RefPtr<EventListener>& listener : _impl->matching([&](const EventListener* l) { return l->_node == node; }))
            _impl->remove(listener.get());
    if (recursive)
        for (Node* child : std::vector<Node*>(node->getChildren())) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    for (const RefPtr<EventListener>& listener : _impl->matching([&](const EventListener* l) {
             return l->_type == EventListener::Type::CUSTOM &&
                    static_cast<const EventListenerCustom*>(l)->getEventName() == eventName;
         }))
        _impl->remove(listener.get());
}

// Also works from inside a handler: the listeners left in the running snapshot are marked removed
// and fail canHear.
void EventDispatcher::removeAllEventListeners() {
    for (const RefPtr<EventListener>& listener : _impl->matching([](const EventListener*) { return true; }))
        _impl->remove(listener.get());
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // The live list is walked without a copy, as setting a flag neither adds nor releases a
    // listener.
    if (_impl->hasBound(node))
        for (EventListener* listener : _impl->listeners)
            if (listener->_node == node) listener->_paused = true;
    if (recursive)
        for (Node* child : node->getChildren()) pauseEventListenersForTarget(child, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    if (_impl->hasBound(node))
        for (EventListener* listener : _impl->listeners)
            if (listener->_node == node) listener->_paused = false;
    if (recursive)
        for (Node* child : node->getChildren()) resumeEventListenersForTarget(child, true);
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event) return;
    // Handlers may dispatch further events. One nested dispatch takes the depth through 1, 2, 1,
    // 0, and only the purge at 0 shrinks the list.
    ++_impl->dispatching;
    if (event->getType() == Event::Type::TOUCH) {
        auto* touchEvent = static_cast<EventTouch*>(event);
        // The builder of the event keeps its touches alive; a copy guards against it changing them.
        std::vector<RefPtr<Touch>> touches(touchEvent->getTouches().begin(), touchEvent->getTouches().end());
        for (const RefPtr<Touch>& touch : touches) {
            // A stop ends the whole event, so the touches after this one are not delivered.
            if (event->isStopped()) break;
            _impl->dispatchTouch(touchEvent, touch.get());
        }
    } else {
        // Chosen by type alone, so an event of type CUSTOM must really be an EventCustom.
        _impl->dispatchCustom(static_cast<EventCustom*>(event));
    }
    --_impl->dispatching;
    _impl->purge();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouch(EventTouch::EventCode code, int id, const Vec2& location) {
    RefPtr<Touch> touch;
    if (code == EventTouch::EventCode::BEGAN) {
        auto* fresh = new Touch();
        fresh->setTouchInfo(id, location);
        touch = fresh;
        // The RefPtr holds its own reference by now; this gives up the one from new and leaves the
        // RefPtr as owner.
        fresh->release();
        // Kept so that later events of this finger carry the same Touch object, because claims are
        // matched by its address.
        _impl->touches[id] = touch;
    } else {
        auto it = _impl->touches.find(id);
        // A move, end or cancel for an id that has not begun, or has already ended, is ignored.
        if (it == _impl->touches.end()) return;
        touch = it->second;
        touch->moveTo(location);
        // Forgotten before the dispatch, so a handler may begin a new touch with the same id
        // without losing it here. The local reference keeps the old touch alive.
        if (endsTouch(code)) _impl->touches.erase(it);
    }
    EventTouch event;
    event.setEventCode(code);
    event.setTouches({touch.get()});
    dispatchEvent(&event);
}

// Paused and disabled listeners count as present; only removed ones waiting for purge are skipped.
bool EventDispatcher::hasEventListener(const std::string& customEventName) const {
    for (EventListener* listener : _impl->listeners)
        if (!listener->_removed && listener->_type == EventListener::Type::CUSTOM &&
            static_cast<EventListenerCustom*>(listener)->getEventName() == customEventName)
            return true;
    return false;
}

size_t EventDispatcher::listenerCount() const {
    // The list's size would be too high during a dispatch, when removed listeners are still in it.
    return static_cast<size_t>(std::count_if(_impl->listeners.begin(), _impl->listeners.end(),
                                             [](const EventListener* l) { return !l->_removed; }));
}

}  // namespace engine
