#pragma once
// The settings popup of the map: share, rate and help buttons (and feedback where the platform has
// it) over a bar, and the music and sound switches, which store the choice and apply it at once.
#include "ui/PopupLayer.h"

class SettingLayer : public PopupLayer {
public:
    static constexpr float kHeight = 520;

    // Constructed, initialised and autoreleased; null when the popup cannot be built.
    static SettingLayer* create();
    using PopupLayer::init;
    bool init();

    void shareBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void rateBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void helpBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void feedbackBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    void musicSwitchValueChange(engine::Ref* sender, engine::Control::EventType controlEvent);
    void soundSwitchValueChange(engine::Ref* sender, engine::Control::EventType controlEvent);

    // The text the share button sends: the game's share words, then the invite code when known.
    static std::string shareText();
};
