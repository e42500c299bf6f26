#pragma once
// The confirmation of leaving a running game from the pause popup: in a level, quitting to the map
// or restarting through the pre-level popup, both with the warning that a life is lost; in a
// training game, quitting to the map. Its cancel is the popup's close, whose closeCallback the
// pause popup sets to bring itself back.
#include "ui/PopupLayer.h"

class WarningLayer : public PopupLayer {
public:
    static constexpr float kHeight = 551;

    // Autoreleased; null when it cannot be built. The opener sets isQuit and closeCallback.
    static WarningLayer* create(bool isTraining);
    using PopupLayer::init;
    bool init() override;

    void confirmBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

    bool isQuit = false;
    bool isTraining = false;
};
