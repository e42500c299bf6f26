/*
 * Turns lives and counts into short texts and steps the life countdown.
 */
#include "map/TopBarRules.h"

#include "common/CommonUtils.h"

namespace top_bar {

namespace {
constexpr int kShownLives = 100;
constexpr long long kShortCounts = 10000;
}  // namespace

std::string livesText(int lives, bool infinite) {
    if (infinite) return "\u221e";
    return lives < kShownLives ? std::to_string(lives) : "\u00b7\u00b7\u00b7";
}

std::string countText(long long count) {
    if (count < kShortCounts) return std::to_string(count);
    return CommonUtils::formatNumber(static_cast<unsigned long long>(count));
}

bool LivesCountdown::tick(int periodicSeconds) {
    --secondsToFull;
    // With a period of 600, reaching 1200 answers true and 1199 false; the first test keeps a zero
    // period out of the modulo.
    return periodicSeconds > 0 && secondsToFull % periodicSeconds < 1;
}

}  // namespace top_bar
