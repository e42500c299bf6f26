#pragma once
// The moving arrows of a channel end: sprites that flow into the cell's bottom (an entrance) or out
// of its top (an exit), each repeating forever with a period of one second.
namespace engine {
class Node;
}

namespace ChannelEffect {

// Adds the two sets of sprites to `holder` (a cell-sized node) for a ChannelType status; any other
// status gives sprites that stay at scale and opacity 0.
void build(engine::Node* holder, int status);

}  // namespace ChannelEffect
