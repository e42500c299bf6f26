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
    detach();
}

void TouchHooks::attach(Node* owner, Hooks hooks) {
    if (_listener) return;
    _listener = EventListenerTouchOneByOne::create();
    _listener->retain();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = std::move(hooks.began);
    _listener->onTouchMoved = std::move(hooks.moved);
    _listener->onTouchEnded = std::move(hooks.ended);
    _listener->onTouchCancelled = std::move(hooks.cancelled);
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener, owner);
}

void TouchHooks::detach() {
    if (!_listener) return;
    // The dispatcher keeps a listener it is calling alive, so this is safe inside a hook.
    Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
    _listener->release();
    _listener = nullptr;
}

}  // namespace engine
