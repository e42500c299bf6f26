/*
 * Creates listeners that are already autoreleased, so a caller that wants one to outlive the
 * pool's next drain must see to it that something retains it first.
 */
#include "engine/base/EventListener.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* listener = new EventListenerCustom();
    listener->_eventName = eventName;
    listener->onEvent = std::move(callback);
    listener->autorelease();
    return listener;
}

}  // namespace engine
