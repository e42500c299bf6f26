#pragma once
// A sprite that acts as a button through a touch listener of its own, the way buttons inside
// scrolling tables and grids work: a touch is claimed only inside the sprite (and, in a list, only
// inside the list's visible rectangle); a press scales the sprite to 1.1 in 0.05 s, a move or a
// cancelled touch scales it back to 1.0 in 0.05 s, and a release inside the sprite plays the click
// and acts, unless the list was dragged during the touch. The listener does not swallow, so the list
// still scrolls under it.
#include <functional>

namespace engine {
class EventListenerTouchOneByOne;
class Node;
class ScrollView;
}

constexpr float kSpriteButtonPressedScale = 1.1f;
constexpr float kSpriteButtonScaleSeconds = 0.05f;

// Binds the listener to `sprite` (scene-graph priority). `list` may be null for a button outside
// any list. `action` runs after the click sound; it may remove the sprite or its whole screen.
engine::EventListenerTouchOneByOne* listenAsSpriteButton(engine::Node* sprite, std::function<void()> action,
                                                          engine::ScrollView* list = nullptr);
