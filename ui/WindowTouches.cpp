/*
 * Makes a window block touches for whatever lies beneath it.
 */
#include "ui/WindowTouches.h"

#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/scene/Node.h"

using namespace engine;

void swallowTouchesBelow(Node* window) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claims without checking the position, so touches outside the window's bounds are held back
    // too.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    window->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, window);
}
