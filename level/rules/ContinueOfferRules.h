#pragma once
// What the continue offer of a spent limit offers: chosen once when it opens, free (a rewarded
// video, or a share where the platform asks for one) for the first three continues of a play,
// paid with diamonds from then on or while no video is ready.
namespace continue_offer {

// Free continues by video offered per play.
constexpr int kFreeContinues = 3;

struct Offer {
    bool byShare = false;
    bool byVideo = false;
    bool free() const { return byShare || byVideo; }
};

// `videoContinues`: the free continues already taken in this play.
Offer choose(bool shareAsked, int videoContinues, bool videoReady);

// The moves (or seconds on a time level) a continue gives back: 2 or 4 free, 5 or 8 paid.
int amount(bool isTimeLimit, bool free);

// A paid continue with `held` diamonds at `cost`: spend them, or first buy more.
enum class PaidStep { Spend, BuyDiamonds };
PaidStep paidStep(int held, int cost);

}  // namespace continue_offer
