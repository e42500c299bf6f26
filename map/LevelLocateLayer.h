#pragma once
// The level-jump list behind the extension panel's location button: the 800 levels in rows of 30,
// bottom-up, the row of the next level to play highlighted and the rows beyond it locked. It opens
// on the map's current view; a tap scrolls the map to the row and closes the list.
//
// Opening: construct, init, autorelease, and add it to the map scene. Under any other parent it
// opens on its first row and a tap only closes it.
#include "engine/ui/TableView.h"
#include "ui/PopupLayer.h"

class LevelLocateLayer : public PopupLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float kRowWidth = 714;
    static constexpr const char* kRemoveKey = "AutoRemoveFromParent";

    ~LevelLocateLayer() override;
    void onEnter() override;
    using PopupLayer::init;
    bool init() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    engine::TableView* tableView = nullptr;
};
