/*
 * Loads an effect's node and timeline from the same file, and either starts them at once or leaves
 * the start to the caller. create and play remove the node from the timeline's last-frame
 * callback, while action removes it with a step of its own sequence.
 */
#include "level/scene/OneShotEffect.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace OneShotEffect {

namespace {

TimelineNode* restingOnFirstFrame(const std::string& file, ActionTimeline** timeline) {
    TimelineNode* node = CSLoader::createNode(file);
    *timeline = CSLoader::createTimeline(file);
    // The timeline is itself an action of the node, so it has to be run on it before it can
    // advance.
    node->runAction(*timeline);
    (*timeline)->gotoFrameAndPause(0);
    return node;
}

}  // namespace

TimelineNode* create(const std::string& file, ActionTimeline** timeline, std::function<void()> done) {
    ActionTimeline* played = nullptr;
    TimelineNode* node = restingOnFirstFrame(file, &played);
    node->removeAllListeners();
    // The node is removed inside its own timeline's callback; it lives until the callback returns.
    played->setLastFrameCallFunc([node, done = std::move(done)] {
        // Runs before the removal, so done still finds the node under its parent; an empty done is
        // allowed.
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

FiniteTimeAction* action(Node* parent, const std::string& file, const Vec2& position, float rotation) {
    ActionTimeline* timeline = nullptr;
    TimelineNode* node = restingOnFirstFrame(file, &timeline);
    node->setPosition(position);
    node->setRotation(rotation);
    parent->addChild(node);
    // The sequence may run on any node, hence the targeted removal. Until somebody runs it, the
    // effect stays on its first frame.
    return Sequence::create(CallFunc::create([timeline] { timeline->gotoFrameAndPlay(0, false); }),
                            DelayTime::create(timeline->getDurationSeconds()),
                            TargetedAction::create(node, RemoveSelf::create()));
}

}  // namespace OneShotEffect
