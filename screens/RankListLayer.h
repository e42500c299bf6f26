#pragma once
// The whole ranking of one level as a full-screen page: one row per ranked player (rank with the
// medals of the first three, role figure, name, player and role level, score) and a badge with the
// player's own rank. Opened over the pre-level popup and over the win popup; the rows come from
// the ranking cache, asked for the level when it is not the cached one.
#include "engine/ui/TableView.h"
#include "ui/FullScreenLayer.h"

namespace engine {
class Label;
class Scale9Sprite;
}

class RankListLayer : public FullScreenLayer, public engine::TableViewDataSource {
public:
    static constexpr float kRowHeight = 110;

    // The page of a 0-based level index, autoreleased; null when it cannot be built.
    static RankListLayer* create(int levelIndex);
    using FullScreenLayer::init;
    bool init() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    int levelIndex = 0;

private:
    void rankingLoaded(bool ok);
    // Shows `text` on the own-rank badge, resized to it.
    void setBadgeText(const std::string& text);

    engine::TableView* table = nullptr;
    engine::Label* message = nullptr;
    engine::Scale9Sprite* badge = nullptr;
    engine::Label* badgeText = nullptr;
};
