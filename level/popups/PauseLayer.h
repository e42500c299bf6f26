#pragma once
// The pause popup of a level or training game: the settings' buttons and switches, and the ways
// out (quit and restart in a level, quit in training), each through a confirmation. Its content
// is built on every entry. Opening: construct, init, autorelease, set closeCallback (a time
// level's clock starts again there) and add it to the level scene.
#include "ui/PopupLayer.h"

class GameScene;

class PauseLayer : public PopupLayer {
public:
    static constexpr float kHeight = 600;

    using PopupLayer::init;
    bool init() override;
    void onEnter() override;

    void shareBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void rateBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void helpBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void feedbackBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void musicSwitchValueChange(engine::Ref* sender, engine::Control::EventType controlEvent);
    void soundSwitchValueChange(engine::Ref* sender, engine::Control::EventType controlEvent);
    void quitBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void restartBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

private:
    GameScene* gameScene() const;
    bool isTraining() const;
    void addLeaveButtons();
    // The confirmation takes this popup's place; its cancel brings back a new pause popup with
    // this one's closeCallback.
    void confirmLeaving(bool isQuit, bool training);
};
