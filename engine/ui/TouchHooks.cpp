#include "engine/ui/TouchHooks.h"

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

TouchHooks::~TouchHooks() {
    if (!_listener) return;
    // Normally detached on exit; a tree torn down without leaving must not leave a live callback behind.
    _listener->setEnabled(false);
    Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
    _listener->release();
}

void TouchHooks::attach(Node* owner, Hooks hooks) {
    if (_listener) return;
    _listener = EventListenerTouchOneByOne::create();
    _listener->retain();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [owner, began = std::move(hooks.began)](Touch* touch, Event* event) {
        RefPtr<Node> keep(owner);
        return began(touch, event);
    };
    const auto wrap = [owner](std::function<void(Touch*, Event*)> hook) {
        return [owner, hook = std::move(hook)](Touch* touch, Event* event) {
            RefPtr<Node> keep(owner);
            hook(touch, event);
        };
    };
    _listener->onTouchMoved = wrap(std::move(hooks.moved));
    _listener->onTouchEnded = wrap(std::move(hooks.ended));
    _listener->onTouchCancelled = wrap(std::move(hooks.cancelled));
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener, owner);
}

void TouchHooks::detach() {
    if (!_listener) return;
    Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
    // Detaching may happen inside the listener's own callback: let it live to the end of the frame.
    _listener->autorelease();
    _listener = nullptr;
}

}  // namespace engine
