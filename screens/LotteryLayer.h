#pragma once
// The lottery wheel: twelve prize sectors under a pointer at the top. One free spin per UTC day,
// spins paid by rewarded videos (five per four hours on the device clock) or by diamonds. The prize
// is drawn before the wheel turns; the spin is paid for and the prize granted only when the wheel
// stops, and after every spin the page rebuilds itself.
//
// Opening: construct, init, autorelease, set closeCallback when the opener must react, add.
#include <cstdint>

#include "common/VideoAdsDelegate.h"
#include "engine/ui/Control.h"
#include "ui/FullScreenLayer.h"

namespace engine {
class ControlButton;
class Scale9Sprite;
class Sprite;
}

class LotteryLayer : public FullScreenLayer, public VideoAdsDelegate {
public:
    // The spin button's tag.
    static constexpr int kFreeOrVideoSpin = 0;
    static constexpr int kPaidSpin = 1;
    static constexpr int kMaxVideoSpins = 5;

    using FullScreenLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onCompleted(int result, int reason) override;
    void onReady() override;

    // A tap (touch-up-inside) plays the click; touch-up-outside repeats a paid spin as confirmed.
    void lotteryBtnTouchUpInside(engine::Ref* sender, engine::Control::EventType controlEvent);
    // Starts a spin: `free` for a free or a video spin, `video` for a video spin.
    void lottery(bool free, bool video);
    // A fresh page takes this one's place and close callback.
    void refresh();

    engine::Sprite* wheel = nullptr;
    engine::ControlButton* spinButton = nullptr;
    // Seconds until the next free spin (paid state only).
    float freeSpinWait = 0;
    bool videoSpinAvailable = false;
    // Set while a spin or a diamond purchase is under way: a video that becomes ready then does not
    // rebuild the page.
    bool refreshHeld = false;

private:
    void buildButtonFace(int64_t now);
    void buildPaidFace(engine::Node* face);
    void countDown(float dt);
    struct Spin {
        bool free = false;
        bool video = false;
        int64_t tappedAt = 0;   // the server time of the tap
    };
    void spinEnd(unsigned sector, const Spin& spin);
    bool paySpin(const Spin& spin);
    // Gives back what paySpin took.
    void refundSpin(const Spin& spin, int64_t dateBefore);
    void refreshSoon();

    engine::Scale9Sprite* countdownBox = nullptr;
};
