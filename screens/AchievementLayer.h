#pragma once
// The eleven achievements, one row each showing the next level still to be taken: its intro,
// reward and progress, three stars for the levels taken or reached, and the row's state. The twin
// of the daily tasks popup, without a countdown.
//
// Opening: construct, init, autorelease, set closeCallback when the opener must react, add.
#include "model/AchievementInfo.h"
#include "screens/RewardTableLayer.h"

class AchievementLayer : public RewardTableLayer {
public:
    static constexpr unsigned kLevels = 3;

    // What a record's row shows: the level it offers, that level's condition, the stars lit and
    // the state. A record with three or more levels taken shows as all taken.
    struct RecordView {
        AchievementLevel level = OneStar;
        unsigned condition = 0;
        unsigned starsLit = 0;
        RewardRowState state = RewardRowState::Open;
    };
    static RecordView view(const AchievementInfo& info);

    using PopupLayer::init;
    bool init() override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

protected:
    size_t rowCount() const override;
    Row describeRow(size_t index) const override;
    engine::Node* makeIcon(size_t index) const override;
    void claim(size_t index, const engine::Vec2& buttonTop) override;
};
