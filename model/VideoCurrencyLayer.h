#pragma once
// The common body of the two free-currency popups: one line of text and one button that shows a
// rewarded video; every video watched to the end pays the popup's reward once. The popup stays
// open so that several videos can be watched in a row, and hears video results only between the
// end of its entry transition and the start of its exit transition.
//
// Opening: construct, init, autorelease, set closeCallback when the opener repeats its action
// afterwards, and add it to a node.
#include <string>

#include "common/VideoAdsDelegate.h"
#include "model/PropsType.h"
#include "ui/PopupLayer.h"

class VideoCurrencyLayer : public PopupLayer, public VideoAdsDelegate {
public:
    static constexpr float kHeight = 481;

    // What one watched video pays, and for which reason the popup shows its videos.
    struct VideoOffer {
        int reason = 0;
        PropsType kind = None;
        unsigned amount = 0;
    };

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onCompleted(int result, int reason) override;

    void purchaseTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);

protected:
    using PopupLayer::init;
    // `title` and `text` come localised from the subclass.
    bool initWithTexts(const std::string& title, const std::string& text);
    virtual VideoOffer offer() const = 0;
    // Runs after a reward was granted.
    virtual void rewardGranted() {}
};
