/*
 * Loads the node and its timeline from the same file. Without a node the result is null; without a
 * timeline the node is still returned, standing still.
 */
#include "map/MapTimelines.h"

#include "engine/timeline/ActionTimeline.h"

namespace map_timelines {

engine::TimelineNode* looped(const std::string& file) {
    engine::TimelineNode* node = engine::CSLoader::createNode(file);
    if (!node) return nullptr;
    node->removeAllListeners();
    if (engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file)) {
        node->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
    }
    return node;
}

}  // namespace map_timelines
