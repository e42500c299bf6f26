#pragma once
// The touch rule of every window: nothing below it on screen receives touches while it is open.
namespace engine {
class Node;
}

// Binds a swallowing one-by-one listener to `window` that claims every touch that begins. Controls
// on the window are drawn above it, so they still see their touches first.
void swallowTouchesBelow(engine::Node* window);
