#pragma once
// The popup of a won level. Its init is the one place a win is written into the player's progress
// (WinRecording), before anything shows; then it reveals the stars, the score, the best-score
// badge and the two rewards one after another, opens the level-up panel when the player level
// rose, offers a share, and shows the level's ranking below the panel. Added to the level scene,
// which stays frozen underneath; "Next" leads to the next level's pre-level popup or the map.
#include <array>
#include <string>

#include "engine/ui/TableView.h"
#include "level/popups/WinRecording.h"
#include "screens/RankStrip.h"
#include "ui/PopupLayer.h"

class GameScene;

namespace engine {
class ControlButton;
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class SuccessfulLayer : public PopupLayer, public engine::TableViewDataSource {
public:
    static constexpr float kHeight = 732;

    // Records the win and builds the popup; autoreleased, null when the popup cannot be built (then
    // nothing was recorded). The caller adds it to the scene.
    static SuccessfulLayer* create(GameScene* gameScene);
    using PopupLayer::init;
    bool init() override;

    void closeBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent) override;
    void shareBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void nextBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void moreBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    // The map centred on that level index; 800 or more becomes the last level.
    static void goMenuScene(int levelIndex);

    // The ranking strip's table.
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // The text of the share: the app, the level and the score in the order of the device language,
    // then the invite line when there is a code.
    static std::string shareText(int levelIndex, int score);

    GameScene* gameScene = nullptr;
    // A share is still to be made for the share reward.
    bool shareRewardPending = false;
    // What the recording gave.
    const WinRecord& record() const { return won; }

private:
    // The panel's nodes the reveal sequence animates.
    struct Panel {
        std::array<engine::Sprite*, 3> stars{};
        engine::Node* badge = nullptr;
        engine::Node* expIcon = nullptr;
        engine::Node* expNumber = nullptr;
        engine::Node* fragmentIcon = nullptr;
        engine::Node* fragmentNumber = nullptr;
    };

    void buildPanel();
    void addStarsAndScore();
    void addRewardBar(float top);
    void addButtons();
    void runReveal();
    void openLevelUpPanel();
    void buildRankingStrip();
    void rankingLoaded(bool ok);
    void shareReturned(int64_t tapTime);
    // The level's whole ranking, over the level beside this popup.
    void showRankList();

    WinRecord won;
    Panel panel;
    engine::Node* scoreLabel = nullptr;
    RankStrip rankStrip;
};
