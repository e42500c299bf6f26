/*
 * Loads a node and its timeline from one file and runs the timeline on that node, looping from
 * frame 0.
 */
#include "level/popups/LoopingTimeline.h"

using namespace engine;

namespace LoopingTimeline {

TimelineNode* create(const std::string& file, ActionTimeline** timeline) {
    TimelineNode* node = CSLoader::createNode(file);
    ActionTimeline* played = CSLoader::createTimeline(file);
    node->runAction(played);
    played->gotoFrameAndPlay(0, true);
    if (timeline) *timeline = played;
    return node;
}

}  // namespace LoopingTimeline
