// The pause button: the pause popup over the play, the clock of a time level stopped until the
// popup closes, and an interstitial a second later.
#include "common/AdUtils.h"
#include "common/CommonUtils.h"
#include "engine/core/Ref.h"
#include "level/popups/PauseLayer.h"
#include "level/scene/GameScene.h"

using namespace engine;

namespace {
constexpr float kInterstitialDelay = 1.0f;
}

void GameScene::pauseBtnTouchUpInside(Ref*, Control::EventType) {
    // Once the limit is spent or the level won, the popups that follow own the screen.
    if (endState != 0) return;
    CommonUtils::playClickSound();
    auto* pause = createAutoreleased<PauseLayer>();
    if (!pause) return;
    if (limitType == LimitTime) {
        unscheduleUpdate();
        pause->closeCallback = [this] { scheduleUpdate(); };
    }
    addChild(pause);
    scheduleOnce([](float) { AdUtils::interstitialShow(); }, kInterstitialDelay, kInterstitialAdShow);
}
