#include "ui/WindowClose.h"

#include "common/CommonUtils.h"
#include "engine/scene/Node.h"

using namespace engine;

void closeWindow(Node* window, const std::function<void()>& closeCallback) {
    RefPtr<Node> keep(window);
    CommonUtils::playClickSound();
    if (closeCallback) {
        // A copy: the callback may reassign the window's own member.
        auto callback = closeCallback;
        callback();
    }
    window->removeFromParent();
}
