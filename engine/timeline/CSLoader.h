#pragma once
// Loads the node trees and timelines named by ".csb" files from the timeline catalog (see
// TimelineCatalog.h). Neither call fails: a name missing from the catalog gives an empty node of
// size 0 × 0 and a timeline of length 0, which still ends (see ActionTimeline).
#include <string>

#include "engine/scene/Node.h"
#include "engine/timeline/ActionTimeline.h"

namespace engine {

// The root of a loaded tree; it keeps the file's custom data.
class TimelineNode : public Node {
public:
    static TimelineNode* create();
    bool init() override;
    // The custom-data text ("x,y"), "" when the file has none.
    const std::string& getCustomData() const { return _customData; }
    void setCustomData(const std::string& data) { _customData = data; }
    // Removes the touch and event listeners of this node and of every node below it.
    void removeAllListeners();

private:
    std::string _customData;
};

class CSLoader {
public:
    static TimelineNode* createNode(const std::string& file);
    static ActionTimeline* createTimeline(const std::string& file);
};

// `node` itself when its name matches, else the first match below it, depth first in child order;
// null when there is none.
Node* seekNodeByName(Node* node, const std::string& name);

}  // namespace engine
