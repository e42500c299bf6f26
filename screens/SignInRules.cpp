/*
 * Turns the two stored sign-in dates and the server time into day numbers, a popup state and the
 * next date to store. The functions keep no state, so a caller passes the dates in again after
 * storing new ones.
 */
#include "screens/SignInRules.h"

#include "common/CommonUtils.h"
#include "model/Price.h"

namespace sign_in_rules {

bool cycleOver(int64_t begin, int64_t now) { return begin >= 1 && (now - begin) / kDay >= kCycleDays; }

int64_t effectiveLatest(int64_t begin, int64_t latest) { return begin == 0 ? 0 : latest; }

SignInView view(int64_t begin, int64_t latest, int64_t now) {
    SignInView out;
    if (begin != 0) {
        out.todayIndex = static_cast<int>((now - begin) / kDay) + 1;
        out.signedCount = static_cast<int>((latest - begin) / kDay) + 1;
    }
    // With three days signed, day 3 is Signed, day 4 is still Due and day 6 is Missed. A clock of
    // 0 never gives Signed.
    if (out.signedCount >= out.todayIndex && now != 0) {
        out.state = SignInState::Signed;
    } else if (out.signedCount + 1 < out.todayIndex) {
        out.state = SignInState::Missed;
        Price::checkInExpired(out.todayIndex, &out.fillCoins, &out.fillDiamonds);
    }
    return out;
}

NextSign nextSign(int64_t begin, int64_t latest, int64_t now) {
    const int64_t today = CommonUtils::formatDay(static_cast<long>(now));
    NextSign out;
    latest = effectiveLatest(begin, latest);
    out.begin = begin != 0 ? begin : today;
    out.latest = latest != 0 ? latest + kDay : today;
    const int64_t passed = (out.latest - out.begin) / kDay;
    out.day = passed >= kCycleDays ? 1 : static_cast<int>(passed) + 1;
    return out;
}

// A make-up on day 6 stores begin plus five days, from which view counts six signed days.
int64_t madeUpLatest(int64_t begin, int todayIndex) { return begin + (todayIndex - 1) * kDay; }

}  // namespace sign_in_rules
