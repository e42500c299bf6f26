#pragma once
// The close step shared by popups and pages: the click, the opener's callback, then removal.
#include <functional>

namespace engine {
class Node;
}

// Plays the click, runs `closeCallback` (when set) while the window is still in the tree, then
// removes the window from its parent. The window lives until this returns, whatever the callback
// does to the tree.
void closeWindow(engine::Node* window, const std::function<void()>& closeCallback);
