/*
 * Maps a button tag to what it sells and computes the measures of the shop's badges and
 * countdowns. Nothing is kept between calls.
 */
#include "model/LifeShopOffers.h"

#include <algorithm>
#include <cmath>

#include "common/CommonUtils.h"
#include "model/Price.h"

namespace {
// One hour of infinite lives, and one day of fast refill below.
constexpr long kInfiniteLivesSeconds = 3600;
constexpr long kFastRefillSeconds = 86400;

constexpr float kBadgeHeight = 50;
constexpr float kHeartFromLeft = 10;
constexpr float kLabelFromHeart = 20;
constexpr float kBadgeSpare = 60;
constexpr float kItemBadgePadding = 30;
constexpr float kItemBadgeMinimumWidth = 50;
}  // namespace

std::optional<LifeWindowOffer> lifeWindowOffer(int tag) {
    switch (tag) {
        case InfiniteLivesTag:
            // The price is asked for on each call, not held in a constant.
            return LifeWindowOffer{"InfiniteLife", "InfiniteLifeIntro", "window-power-infinite.png",
                                   Price::lifeUnLimitDiamonds(), kInfiniteLivesSeconds};
        case FastRefillTag:
            return LifeWindowOffer{"AcceleratedRecoverLife", "AcceleratedRecoverLifeIntro", "window-power-speed.png",
                                   Price::lifeQuickRecoverDiamonds(), kFastRefillSeconds};
        default:
            return std::nullopt;
    }
}

std::optional<LifeItemOffer> lifeItemOffer(int tag) {
    switch (tag) {
        // The tag order is not the screen order: the first item tag sits in the centre.
        case Power3Tag: return LifeItemOffer{Power3, 3, 0};
        case Power1Tag: return LifeItemOffer{Power1, 1, -1};
        case Power5Tag: return LifeItemOffer{Power5, 5, 1};
        default: return std::nullopt;
    }
}

std::string lifeWindowCountdownText(int row, double secondsLeft) {
    // The countdown steps by the timer's elapsed time, which is never exactly one second.
    return CommonUtils::formatTime(std::lround(secondsLeft), row == InfiniteLivesTag);
}

LifeHeaderLayout layOutLifeHeader(const engine::Size& heart, const engine::Size& label) {
    LifeHeaderLayout layout;
    layout.badge = engine::Size(heart.width + label.width + kBadgeSpare, kBadgeHeight);
    layout.heart = engine::Vec2(kHeartFromLeft + heart.width / 2, kBadgeHeight / 2);
    // Built from the heart's right edge: heart 40 and label 60 wide give a badge of 160, heart
    // centre 30 and label centre 100, leaving 30 free on the right.
    layout.label = engine::Vec2(layout.heart.x + heart.width / 2 + kLabelFromHeart + label.width / 2, layout.heart.y);
    return layout;
}

// A label 10 wide would give 40 and is raised to 50; one 40 wide gives 70.
float lifeItemBadgeWidth(float labelWidth) { return std::max(labelWidth + kItemBadgePadding, kItemBadgeMinimumWidth); }
