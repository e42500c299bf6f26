#pragma once
// The popup shared by the daily tasks and the achievements: a table of five visible rows of
// 714 × 150, each with an icon, an intro, its rewards, the progress and on the right its state (not
// reached, a claim button, taken). The table opens with the first claimable row at the top as far
// as the rows allow, and reloads in place (keeping its offset) when the model announces a change.
#include <string>

#include "engine/core/Geometry.h"
#include "engine/ui/TableView.h"
#include "model/RewardMap.h"
#include "ui/PopupLayer.h"

// The right-hand state of a row.
enum class RewardRowState { Open, Claimable, Taken };

class RewardTableLayer : public PopupLayer, public engine::TableViewDataSource {
public:
    static constexpr float kRowWidth = 714;
    static constexpr float kRowHeight = 150;
    static constexpr int kVisibleRows = 5;
    static constexpr float kTableInset = 7;
    // Below the table: the panel's round corners reach this far above its bottom edge.
    static constexpr float kCornerMargin = 40;
    static constexpr float kHeight = kVisibleRows * kRowHeight + 84 + kTableInset + kCornerMargin;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

    // Null while the list is empty (the tasks before the server day is known).
    engine::TableView* table = nullptr;

protected:
    // What one row shows; the subclass derives it from its model each time a row is built.
    struct Row {
        std::string intro;
        RewardMap rewards;
        // When set, this picture stands for rewards that are drawn only when taken.
        std::string rewardsPicture;
        unsigned realized = 0;
        unsigned condition = 0;
        RewardRowState state = RewardRowState::Open;
    };

    // Builds the table over the content node, brings the first claimable row up, and reloads the
    // rows a frame after each `changeEvent` under the one-shot key `reloadKey`.
    void buildTable(const std::string& changeEvent, const std::string& reloadKey);

    virtual size_t rowCount() const = 0;
    virtual Row describeRow(size_t index) const = 0;
    // The row's icon, placed by the caller at the row's left with equal margins above and below.
    virtual engine::Node* makeIcon(size_t index) const = 0;
    // The claim button of a row was released; `buttonTop` is the button's top centre on screen.
    virtual void claim(size_t index, const engine::Vec2& buttonTop) = 0;

private:
    void scrollToFirstClaimable();
    void reloadKeepingOffset();
    void addRewards(engine::Node* row, const Row& shown, float left, float y) const;
    void addState(engine::Node* row, const Row& shown, size_t index, float margin, float y);
};
