/*
 * Judges a share by the time spent away, then settles the daily task and any pending bonus.
 */
#include "ui/ShareReturn.h"

#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "common/LocalLanguage.h"
#include "model/GetProps.h"
#include "model/Props.h"
#include "model/Task.h"

namespace {
constexpr int kShareDiamonds = 5;
constexpr float kShareTipsSeconds = 1.5f;
}  // namespace

void shareReturned(int64_t tapTime, bool& bonusPending) {
    // Left at 100, a return at 102 counts and one at 101 does not.
    const bool made = DeviceClock::now() - tapTime >= kShareMadeSeconds;
    if (made) Task::getInstance()->realizeTask(FlauntTask, 1);
    if (!bonusPending) return;
    if (!made) {
        CommonUtils::showMsg(LocalLanguage::getInstance()->localizedString("ShareTips"), kShareTipsSeconds);
        return;
    }
    // Cleared in the caller's variable before paying, so a later return cannot pay again.
    bonusPending = false;
    CommonUtils::rewardShared();
    Props::changeNumOfProps(Diamond, kShareDiamonds, true);
    GetProps::fullShow(Diamond, kShareDiamonds);
}
