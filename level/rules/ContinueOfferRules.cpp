/*
 * Share and video are judged independently, so both can be on offer at once, and a balance equal
 * to the cost is enough to spend.
 */
#include "level/rules/ContinueOfferRules.h"

namespace continue_offer {

Offer choose(bool shareAsked, int videoContinues, bool videoReady) {
    return {shareAsked, videoContinues < kFreeContinues && videoReady};
}

int amount(bool isTimeLimit, bool free) {
    if (isTimeLimit) return free ? 4 : 8;
    return free ? 2 : 5;
}

PaidStep paidStep(int held, int cost) { return held < cost ? PaidStep::BuyDiamonds : PaidStep::Spend; }

}  // namespace continue_offer
