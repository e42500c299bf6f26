#pragma once
// The controls of the settings popup, shared with the level's pause popup: a bar holding the
// share, rate and help buttons (and feedback where the platform has it), the music and sound
// switches above it, and what each of them does.
#include <string>

#include "engine/ui/Control.h"

class PopupLayer;

namespace setting_controls {

constexpr float kButtonWidth = 80;
constexpr float kBarHeight = 190;

struct Handlers {
    engine::Control::Callback share, rate, help, feedback, music, sound;
};

// 4 with feedback, else 3.
int buttonCount();
// The gap between two buttons of the row, which also sets the switches' margins.
float slotGap();

// Builds the bar centred at `barY` in the content of a popup `popupHeight` high, its buttons and
// the switches midway between the bar and the title area. The switches show the stored flags.
void build(PopupLayer* popup, float popupHeight, float barY, const Handlers& handlers);

// Every popup with the settings handlers (shareBtnTouchUpInside, ...) wires them the same way.
template <class Popup>
void build(Popup* popup, float popupHeight, float barY) {
    using engine::Control;
    using engine::Ref;
    build(popup, popupHeight, barY,
          Handlers{[popup](Ref* s, Control::EventType e) { popup->shareBtnTouchUpInside(s, e); },
                   [popup](Ref* s, Control::EventType e) { popup->rateBtnTouchUpInside(s, e); },
                   [popup](Ref* s, Control::EventType e) { popup->helpBtnTouchUpInside(s, e); },
                   [popup](Ref* s, Control::EventType e) { popup->feedbackBtnTouchUpInside(s, e); },
                   [popup](Ref* s, Control::EventType e) { popup->musicSwitchValueChange(s, e); },
                   [popup](Ref* s, Control::EventType e) { popup->soundSwitchValueChange(s, e); }});
}

// The actions, each with its click.
// Sends `text` from the pressed button's place, with no callback.
void share(engine::Ref* sender, const std::string& text);
void rate();
// Help over the popup's parent; the popup waits hidden until help closes.
void openHelp(PopupLayer* popup);
void feedback();
void music(engine::Ref* sender);
void sound(engine::Ref* sender);

}  // namespace setting_controls
