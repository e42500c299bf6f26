#pragma once
// Today's daily tasks: one row per task with its reward and progress; a claim button takes a
// finished task's reward. Below the panel a countdown to the next task day; when it runs out the
// popup gives way to a fresh one, which keeps the opener's close callback.
//
// Opening: construct, init, autorelease, set closeCallback when the opener must react, add.
#include "screens/RewardTableLayer.h"

class TaskLayer : public RewardTableLayer {
public:
    using PopupLayer::init;
    bool init() override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Seconds until the task list renews; counted down once a second.
    float refreshSeconds = 0;

    // The state a task record shows.
    static RewardRowState rowState(int realized, int rewarded, int condition);

protected:
    size_t rowCount() const override;
    Row describeRow(size_t index) const override;
    engine::Node* makeIcon(size_t index) const override;
    void claim(size_t index, const engine::Vec2& buttonTop) override;

private:
    void buildCountdown();
    void countDown(float dt);
};
