#pragma once
// The daily sign-in calendar: thirty days in a cycle that starts with the first sign-in, one
// reward a day. Signing once per UTC day grants the next day's reward; after a missed day the
// popup offers to make up the missed days for a price (only today's reward is paid) or to restart
// the cycle, which signs day 1 at once. The popup rebuilds itself after every action, when the day
// changes and when the server's copy replaces the dates.
//
// Opening: construct, init, autorelease, set closeCallback when the opener must react, add.
#include <cstdint>

#include "engine/ui/Control.h"
#include "model/MaskedValue.h"
#include "ui/PopupLayer.h"

namespace engine {
class ControlButton;
}

class SignInLayer : public PopupLayer {
public:
    static constexpr float kHeight = 820;
    // The tags of the sign-in popup's buttons.
    static constexpr int kRestartTag = 0;
    static constexpr int kSignTag = 1;

    using PopupLayer::init;
    bool init() override;
    void closeBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent) override;

    // With a button: the click; tag 0 restarts the cycle, tag 1 or no sender signs the next day.
    void signInBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    // Makes up the missed days for the price shown.
    void fullSignInBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    // A fresh popup takes this one's place and close callback; with `signOnEntry` it signs the next
    // day by itself once it has entered the screen.
    void refresh(bool signOnEntry);

    // Written only in the missed state.
    MaskedValue fillCoins, fillDiamonds, todayIndex;
    // Seconds until the next sign-in is due (signed state only).
    float signWait = 0;

private:
    void buildMissedButtons(unsigned coins, unsigned diamonds);
    engine::ControlButton* buildSignButton(bool signedToday);
    void buildCalendar(int signedCount, int todayIndex);
    void buildHeading(float gridTop, int signedCount);
    void watchTheDay(int64_t begin, int builtIndex);
    void countDown(float dt);
    void signNextDay(engine::Ref* sender);
    void restartCycle();
    // After a refused write: the dates as they were before the action.
    static void restoreDates(int64_t begin, int64_t latest);
    // Grants the reward of `day`, counts it and rebuilds.
    // False, with nothing granted, when the day's reward is refused.
    bool grantDay(engine::Ref* sender, int day);
};
