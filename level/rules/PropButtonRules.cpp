/*
 * Answers the questions of the prop bar from plain values and keeps no state, so the caller has to
 * apply each answer. A press is judged against the armed prop, which armedProp reads from four
 * flags; armedFlag gives the index of each flag, so reading and setting go by one order.
 */
#include "level/rules/PropButtonRules.h"

#include <algorithm>

namespace {

// The scan order decides which prop wins if several flags are set. Each entry needs an armedFlag
// of 0 or more, since armedProp indexes with it.
constexpr std::array<PropsType, 4> kArmable{Anchor, Net, Magic, Exchange};

}  // namespace

const std::array<PropsType, PropButtonRules::kSlotCount>& PropButtonRules::barProps() {
    static constexpr std::array<PropsType, kSlotCount> kBar{Net, Anchor, Magic, Exchange, Reset};
    return kBar;
}

bool PropButtonRules::isUnlocked(PropsType prop, int levelIndex) {
    switch (prop) {
    case Net: return levelIndex > 3;
    case Anchor: return levelIndex >= 16;
    case Magic: return levelIndex > 30;
    case Exchange: return levelIndex > 45;
    case Reset: return levelIndex > 60;
    default: return false;
    }
}

engine::Vec2 PropButtonRules::slotCentre(int slot, float barWidth, float visibleWidth, float marginBottom,
                                         float boardAreaY, bool hasCollectors, float bannerHeight) {
    // Half a gap stands at either end. With a bar of 800 and 600 visible, the gap is 20 and the
    // first centres are at 160 and 280.
    const float gap = (visibleWidth - kSlotCount * kButtonSide) / kSlotCount;
    const float x = (barWidth - visibleWidth) / 2 + gap / 2 + kButtonSide / 2 + slot * (gap + kButtonSide);
    const float drop = hasCollectors ? kCollectorDrop : 0;
    return {x, (marginBottom + boardAreaY - drop + bannerHeight) / 2};
}

float PropButtonRules::badgeWidth(float labelWidth) { return std::max(kBadgeMinWidth, labelWidth + kBadgePadding); }

std::optional<PropsType> PropButtonRules::freeMarkProp(std::vector<PropsType> buttons, RandomEngine& random) {
    if (buttons.empty()) return std::nullopt;
    if (buttons.size() >= 2) random.shuffle(buttons);
    return buttons.front();
}

PropsType PropButtonRules::armedProp(const std::array<bool, 4>& flags) {
    for (const PropsType prop : kArmable)
        if (flags[armedFlag(prop)]) return prop;
    return None;
}

int PropButtonRules::armedFlag(PropsType prop) {
    // The flags stand in the order Anchor, Net, Magic, Exchange: the props' own order.
    return prop >= Anchor && prop <= Exchange ? prop - Anchor : -1;
}

PressOutcome PropButtonRules::press(const PropPress& press) {
    // A refused press returns the default outcome, so the armed prop and the selection stay as
    // they were.
    if (press.endState != 0 || (press.pressed == Reset && press.busy)) return {};
    PressOutcome outcome{.click = press.tap, .disarm = true, .clearSelection = true};
    if (press.pressed == press.armed) {
        outcome.action = PressAction::Disarm;
    } else if (press.freeMark && press.videoPropOffer) {
        outcome.action = press.videoReady ? PressAction::ShowVideo : PressAction::VideoNotReady;
        // The clock runs on when no video is ready.
        outcome.stopsClock = press.videoReady;
    } else if (press.haveUse) {
        // Reset acts at once and is never armed.
        outcome.action = press.pressed == Reset ? PressAction::UseReset : PressAction::Arm;
    } else {
        outcome.action = PressAction::Purchase;
        outcome.stopsClock = true;
    }
    return outcome;
}
