#pragma once
// The training page: a game of either mode (moves or seconds) is free once per UTC day and costs
// diamonds after that. The page shows the player's light, opens the training help and the light
// exchange, counts down to each mode's next free game, and rebuilds itself whenever the training
// days change or the server day moves on. A game replaces the running scene through the loading
// scene; it always ends on a new map, so the page is not shown again after it.
#include "common/TrainingType.h"
#include "ui/FullScreenLayer.h"

namespace engine {
class Label;
class Scale9Sprite;
}

class TrainingLayer : public FullScreenLayer {
public:
    static constexpr const char* kTimeCount = "TimeCount";
    static constexpr const char* kAutoRefresh = "TrainingAutoRefresh";
    static constexpr const char* kChangeEvent = "TrainingChange";
    static constexpr float kModeButtonSide = 330;
    static constexpr float kCounterMinWidth = 180;
    // The event value of a start repeated after a diamond purchase (a tap is TOUCH_UP_INSIDE).
    static constexpr auto kRepeatedStart = static_cast<engine::Control::EventType>(64);

    using FullScreenLayer::init;
    bool init() override;

    void helpBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void exchangeBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    // Starts a game of the sender's mode (tag 0 TimeMode, tag 1 MoveMode): free when due, else paid
    // with diamonds, else the diamond popup.
    void gameBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType event);
    void training(TrainingType type);

    // Seconds until the next free game of each mode; set only for a mode whose free game is not due.
    float timeModeWait = 0;
    float moveModeWait = 0;

private:
    void addTopButtons(float top);
    void addLightCounter(float y);
    void addModeButton(engine::Node* bar, int tag, int64_t now);
    void addPrice(engine::Node* button, TrainingType mode, float remaining);
    void rebuild();
    // Starts the game whose price (or free day) was just taken.
    void startPaidGame(TrainingType type);

    engine::Scale9Sprite* lightCounter = nullptr;
    engine::Label* lightLabel = nullptr;
    bool gameStarted = false;
};
