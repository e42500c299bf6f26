/*
 * Builds a node from a file together with its timeline, and the node takes itself off its parent
 * at the last frame. create leaves it paused and without a parent; play attaches and starts it.
 */
#include "level/OneShotEffect.h"

using namespace engine;

namespace OneShotEffect {

TimelineNode* create(const std::string& file, ActionTimeline** timeline, std::function<void()> done) {
    TimelineNode* node = CSLoader::createNode(file);
    node->removeAllListeners();
    ActionTimeline* played = CSLoader::createTimeline(file);
    node->runAction(played);
    played->gotoFrameAndPause(0);
    // The node is removed inside its own timeline's callback; it lives until the callback returns.
    played->setLastFrameCallFunc([node, done = std::move(done)] {
        // done runs while the node still has its parent; an empty function is skipped.
        if (done) done();
        node->removeFromParent();
    });
    if (timeline) *timeline = played;
    return node;
}

TimelineNode* play(Node* parent, const std::string& file, std::function<void()> done) {
    ActionTimeline* timeline = nullptr;
    TimelineNode* node = create(file, &timeline, std::move(done));
    parent->addChild(node);
    timeline->gotoFrameAndPlay(0, false);
    return node;
}

}  // namespace OneShotEffect
