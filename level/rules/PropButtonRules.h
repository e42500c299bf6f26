#pragma once
// The prop buttons under the board: which are unlocked at a level, where the five slots stand,
// how wide a badge is, and what a press does. Pure: the scene builds the nodes and acts on the
// answer.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "level/rules/RandomEngine.h"
#include "model/PropsType.h"

enum class PressAction {
    Nothing,         // refused: not playing, or Reset while the board moves
    Disarm,          // the armed prop pressed again
    ShowVideo,       // the free-use offer: the rewarded video
    VideoNotReady,   // the offer, but no video is ready
    UseReset,        // Reset with a use at hand
    Arm,             // another prop with a use at hand
    Purchase,        // none at hand: the purchase popup
};

struct PropPress {
    PropsType pressed = None;
    PropsType armed = None;   // None when nothing is armed
    bool tap = true;          // false for a press confirmed by the game itself: no click
    bool busy = false;
    int endState = 0;
    bool haveUse = false;     // the free use or a stored item
    bool freeMark = false;    // the button carries the free-use mark
    bool videoPropOffer = false;
    bool videoReady = false;
};

struct PressOutcome {
    PressAction action = PressAction::Nothing;
    bool click = false;
    bool disarm = false;           // every prop disarmed before the action
    bool clearSelection = false;
    bool stopsClock = false;       // on a time level: the video or the popup holds the clock

    bool operator==(const PressOutcome&) const = default;
};

class PropButtonRules {
public:
    static constexpr int kSlotCount = 5;
    static constexpr float kButtonSide = 100;
    static constexpr float kCollectorDrop = 30;
    static constexpr float kBadgeHeight = 25;
    static constexpr float kBadgeMinWidth = 30;
    static constexpr float kBadgePadding = 18;

    // The props of the bar, slot by slot.
    static const std::array<PropsType, kSlotCount>& barProps();
    // Net above index 3, Anchor from 16, Magic above 30, Exchange above 45, Reset above 60.
    static bool isUnlocked(PropsType prop, int levelIndex);
    // The centre of a slot in a bar as wide as `barWidth`, over the visible width.
    static engine::Vec2 slotCentre(int slot, float barWidth, float visibleWidth, float marginBottom, float boardAreaY,
                                   bool hasCollectors, float bannerHeight);
    // A count badge: at least 30 wide; the free mark has no minimum.
    static float badgeWidth(float labelWidth);
    static float freeMarkWidth(float labelWidth) { return labelWidth + kBadgePadding; }
    // The prop whose button gets the free mark: the buttons in order, shuffled from two on.
    static std::optional<PropsType> freeMarkProp(std::vector<PropsType> buttons, RandomEngine& random);
    // Anchor, Net, Magic or Exchange by their flag; None when no flag is set.
    static PropsType armedProp(const std::array<bool, 4>& flags);
    // The flag of an armable prop, −1 for the others.
    static int armedFlag(PropsType prop);

    static PressOutcome press(const PropPress& press);
};
