#pragma once
// The seven beginner tasks, one per day after joining, each with its reward and its state: still
// open, ready to collect, or collected. It opens on the first task ready to collect, clears the
// map's beginner reminder for the day, and rebuilds itself on "NewbieTaskChange" keeping its scroll
// position; the new popup does not take over the close callback.
//
// Opening: construct, init, autorelease, and add it to a node (the map).
#include "ui/PopupLayer.h"

namespace engine {
class ScrollView;
}
struct NewbieTaskInfo;

class NewbieLayer : public PopupLayer {
public:
    static constexpr float kHeight = 913;
    static constexpr const char* kRefreshKey = "NewbieTaskAutoRefresh";

    using PopupLayer::init;
    bool init() override;

    engine::ScrollView* scrollView = nullptr;

private:
    // Adds row `index` of `count`; answers the top edge of a row ready to collect, else a negative value.
    float addRow(engine::Node* rows, int index, int count, const NewbieTaskInfo& task);
    void collect(int index, engine::Node* button);
    void rebuild();
};
