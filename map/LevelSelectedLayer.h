#pragma once
// The popup before a level: its number, its limit, its goal, the three pre-level prop slots the
// player may switch on, the start button and a strip with the level's ranking. Its start button is
// the only way into an ordinary level: from the fourth level on it takes a life, then the loading
// scene builds the level with the slots chosen. Inside it runs the pre-level props tutorial: the
// first time a slot of an item kind shows (from the fourth level on) the player gets one item of
// that kind and a spotlight on that slot.
//
// Opening: LevelSelectedLayer::create, set closeCallback when the opener must react to the close,
// add it to a scene.
#include <map>

#include "engine/ui/TableView.h"
#include "map/LevelSummary.h"
#include "model/CourseType.h"
#include "model/PropsType.h"
#include "screens/RankStrip.h"
#include "ui/PopupLayer.h"

class LevelSelectedLayer : public PopupLayer, public engine::TableViewDataSource {
public:
    static constexpr float kHeight = 850;
    // Levels before this index cost no life and give no tutorial gifts.
    static constexpr int kFirstPaidLevel = 3;
    // The tags of a slot's caption and tick.
    static constexpr int kCaptionTag = 1;
    static constexpr int kTickTag = 2;
    // The right slot's type when the level names no prop: an empty, disabled slot.
    static constexpr PropsType kEmptySlot = Coin;

    // The popup of a 0-based level index, autoreleased; null when it cannot be built.
    static LevelSelectedLayer* create(int levelIndex);
    using PopupLayer::init;
    bool init() override;

    // The handler of every slot (the sender's tag is its type); TOUCH_UP_OUTSIDE means a confirmed
    // repeat after a purchase: no click.
    void propsBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    // The start button's handler; TOUCH_UP_OUTSIDE as above.
    void starBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    // "RankMore": the whole ranking over this popup.
    void rankBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

    // The ranking strip's table.
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // The spotlight on the first slot still waiting for it; nothing when none waits.
    void showPropsCourse();

    int levelIndex = 0;
    engine::Size propButtonSize{220, 260};
    bool extraPropSelected = false;
    bool doublePropSelected = false;
    bool levelPropSelected = false;
    // The slots (by type) still waiting for their spotlight, with their centre in contentNode.
    std::map<PropsType, engine::Vec2> pendingPropIntros;
    engine::Node* courseOverlay = nullptr;

private:
    void addLimitBadge();
    void addGoalBox();
    void addPropSlot(PropsType type, int column);
    void addStartButton();
    void addRankStrip();
    // The start-button finger of the first three levels; true when it shows.
    bool addStartFinger();
    // The start tutorial of a level index; false for levels without one.
    static bool startCourse(int levelIndex, CourseType* course);
    // Gives a kind's first item when its slot shows for the first time.
    void checkPropIntro(PropsType type, const engine::Vec2& centre);
    // Runs the general introduction or the first spotlight once the popup stands still.
    void scheduleCourse();
    void showPropsIntroduction();
    bool& selectionFlag(PropsType type);
    void refreshSlot(PropsType type);
    // Hides this popup while `shop` (added to the parent) is open; `after` runs when it closes,
    // unless this popup went away meanwhile.
    void openOver(PopupLayer* shop, std::function<void()> after);

    LevelSummary level;
    RankStrip rankStrip;
    engine::Node* startButton = nullptr;
};
