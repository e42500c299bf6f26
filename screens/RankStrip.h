#pragma once
// The ranking strip of the pre-level and win popups: hung below the popup's panel, a header with
// "RankMore", and a horizontal table of the level's ranking boxes (rank, figure, name, score), or
// a message in the table's place while it loads or when there is nothing to show.
#include <sys/types.h>

#include "engine/core/Geometry.h"
#include "model/RoleType.h"
#include "screens/RankInfo.h"

namespace engine {
class ControlButton;
class Label;
class Node;
class Scale9Sprite;
class TableView;
class TableViewCell;
class TableViewDataSource;
}  // namespace engine

constexpr float kRankStripHeight = 205;
constexpr float kRankStripGap = 10;
constexpr float kRankStripCellHeight = 140;
constexpr float kRankStripBoxWidth = 180;

struct RankStrip {
    engine::Scale9Sprite* strip = nullptr;   // "RankStrip"
    engine::ControlButton* more = nullptr;   // "RankMore"; its handler is the popup's
    engine::TableView* table = nullptr;      // "RankTable"
    engine::Label* message = nullptr;        // "RankMessage", "Loading" until the load answers
};

// Hangs the strip below `contentNode` (728 wide) and raises the node so that panel and strip stay
// above the banner. `source` feeds the table; build both before loading, since a cached level or a
// missing server clock answers at once.
RankStrip hangRankStrip(engine::Node* contentNode, engine::TableViewDataSource* source);

// After Ranking::loadRank: the rows of `levelIndex`, or the message that says why there are none.
void showRankStripLoad(const RankStrip& strip, int levelIndex, bool ok);

// The data source's answers for the strip's table of `levelIndex`.
engine::Size rankStripCellSize(const engine::TableView* table);
engine::TableViewCell* rankStripCell(engine::TableView* table, ssize_t idx, int levelIndex);

// A server's role number outside the six roles draws the default figure.
RoleType rankFigureRole(int roleType);
