#pragma once
// The map: the hub scene between levels. A vertically scrolling sea chart of 800 level buttons in
// 54 sections, each closed by its boss level and star chest, over a background that scrolls at 5 %
// of the chart's speed; over it the top bar, the feature buttons, the settings button and the
// extension panel. The scene is never kept: every entry builds a new one (construct, init,
// autorelease), and the opener may set focusLevel before it enters.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "model/CourseType.h"

class FullScreenLayer;
class PopupLayer;

class MenuScene : public engine::Scene, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLoadFailedMessage = "LoadFailed";
    static constexpr float kEntryMessageSeconds = 1.5f;
    static constexpr const char* kTipsMark = "TipsMark";
    static constexpr const char* kMapFile = "levels.tmx.bin";
    static constexpr const char* kMapGroup = "levels";

    ~MenuScene() override;
    void onEnter() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    // False only when the base scene cannot be set up; the opener then drops the scene.
    bool init() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    // Centres the level's button; an index without a button does nothing.
    void mapScrollTo(int levelIndex, bool animated);
    // Opens the pre-level popup of an unlocked level; a locked one or an index past the last level
    // does nothing.
    void selectLevel(int levelIndex);

    // Tutorial fingers and automatic popups.
    // One frame later, the finger on the first pending feature step whose button's tip has been on;
    // nothing below 3 passed levels or while a finger shows.
    void showCourse();
    // From 5 passed levels on, opens at most one screen with something due: the sign-in calendar,
    // the free spin, a finished daily task's list or the events screen.
    void autoShowWindow();
    // A feature screen opens: while its step is pending the step ends, its finger goes and the
    // screen's close shows the next finger; otherwise nothing.
    void courseCallback(CourseType type, PopupLayer* screen);
    void courseCallback(CourseType type, FullScreenLayer* screen);

    // Top bar, settings and extension panel.
    void lifeBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void coinBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void diamondBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void settingBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void extensionBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void passportBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void bagBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void locateBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    // Feature buttons.
    void roleInfoBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void achievementBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void fishingBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void trainingBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void signInBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void lotteryBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void taskBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void inviteBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void eventBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void newbieBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);

    // Adds or removes the red tip on a feature button.
    static void showTipsMark(bool on, engine::Node* button);
    // A daily task reached and not yet rewarded: the task button's tip shows, and the map opens the
    // task list by itself.
    static bool finishedTaskWaiting();

    // The level index centred on entry; init sets the passed count (the last button at most), and
    // an opener returning from a level may overwrite it.
    int focusLevel = 0;
    // A text key shown for 1.5 s on entry ("LoadFailed" after a level that could not be opened).
    std::string entryMessage;

    engine::Node* backgroundTiles = nullptr;
    float tileHeight = 0;
    int tileCount = 0;
    engine::ScrollView* mapView = nullptr;
    // The y of each level button in the chart, by level index.
    std::vector<float> levelY;
    engine::Node* courseTap = nullptr;
    std::map<CourseType, engine::Vec2> tipPositions;
    engine::Scale9Sprite* extensionPanel = nullptr;
    std::vector<engine::Node*> extensionButtons;

private:
    // The chart's slots into `chart`; returns maxTop, the highest button's top edge.
    float buildSlots(engine::Node* chart, int passedCount);
    engine::Sprite* addSlot(engine::Node* chart, int slot, engine::Vec2 centre, float scale, int passedCount);
    void addChest(engine::Sprite* button, int slot, int passedCount);
    void addLevelMarks(engine::Sprite* button, int slot, int passedCount);
    void listenForTaps(engine::Sprite* button, int slot);
    engine::Node* buildBackground();

    void buildTopBar(float top);
    void buildFeatureButtons(float firstRowTop);
    void buildSettingsAndExtension(float bottom);
    void addFeatureTips(engine::ControlButton* button, int row, CourseType type);
    void showFeatureTip(engine::ControlButton* button, CourseType type, bool on);
    void showLives();
    void openFeature(engine::Node* screen, CourseType type);
    void stepExtension(bool opening);

    engine::ControlButton* livesButton = nullptr;
    engine::Label* livesCount = nullptr;
    engine::Label* livesTimer = nullptr;
    engine::ControlButton* extensionToggle = nullptr;

    // Tutorial fingers.
    void placeLevelFinger(engine::Node* levelButton, int passedCount);
    void endFeatureStep(CourseType type, std::function<void()>& screenCloseCallback);
};
