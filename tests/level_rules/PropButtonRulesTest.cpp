/*
 * Checks the rules behind the prop bar: which props a level unlocks, where their buttons and
 * badges go, and what a press leads to. A press goes in as a PropPress describing the situation
 * and comes out as a PressOutcome, which is compared as a whole, so an unexpected flag fails a
 * case just as a wrong action does. The rules need no scene, and the one random choice draws from
 * an engine the test seeds itself.
 */
#include <gtest/gtest.h>

#include <map>

#include "level/rules/PropButtonRules.h"

TEST(PropButtonRulesTest, UnlocksByLevelIndex) {
    struct Case {
        int levelIndex;
        std::vector<PropsType> unlocked;
    };
    // The levels sit on both sides of several thresholds: 3 and 4 for the net, 15 and 16 for the
    // anchor, 60 and 61 for the reset. An unlocked prop stays unlocked on later levels.
    const Case cases[] = {
        {3, {}},
        {4, {Net}},
        {15, {Net}},
        {16, {Net, Anchor}},
        {29, {Net, Anchor}},
        {31, {Net, Anchor, Magic}},
        {46, {Net, Anchor, Magic, Exchange}},
        {60, {Net, Anchor, Magic, Exchange}},
        {61, {Net, Anchor, Magic, Exchange, Reset}},
    };
    for (const Case& c : cases) {
        std::vector<PropsType> unlocked;
        // Props are gathered in bar order, so the comparison also checks that order.
        for (const PropsType prop : PropButtonRules::barProps())
            if (PropButtonRules::isUnlocked(prop, c.levelIndex)) unlocked.push_back(prop);
        EXPECT_EQ(unlocked, c.unlocked) << c.levelIndex;
    }
}

TEST(PropButtonRulesTest, SlotsSpreadOverTheVisibleWidthAndDropOverCollectors) {
    const engine::Vec2 first = PropButtonRules::slotCentre(0, 768, 768, 0, 300, false, 120);
    const engine::Vec2 last = PropButtonRules::slotCentre(4, 768, 768, 0, 300, false, 120);
    // Gap (768 − 500) / 5 = 53.6: half a gap and half a button in from the edge.
    EXPECT_FLOAT_EQ(first.x, 26.8f + 50);
    EXPECT_FLOAT_EQ(last.x, 768 - 26.8f - 50);
    EXPECT_FLOAT_EQ(first.y, 210);
    EXPECT_FLOAT_EQ(PropButtonRules::slotCentre(0, 768, 768, 0, 300, true, 120).y, 195);
    // A visible area narrower than the bar keeps the slots centred on it.
    EXPECT_FLOAT_EQ(PropButtonRules::slotCentre(2, 900, 700, 0, 300, false, 120).x, 450);
}

// A badge is its text plus 18, so 20 gives 38, while 5 would give 23 and is raised to 30. The free
// mark adds the same 18 but has no minimum.
TEST(PropButtonRulesTest, BadgesAreAtLeastThirtyWide) {
    EXPECT_FLOAT_EQ(PropButtonRules::badgeWidth(5), 30);
    EXPECT_FLOAT_EQ(PropButtonRules::badgeWidth(20), 38);
    EXPECT_FLOAT_EQ(PropButtonRules::freeMarkWidth(5), 23);
}

TEST(PropButtonRulesTest, WhatAPressDoes) {
    struct Case {
        const char* name;
        PropPress press;
        PressOutcome outcome;
    };
    // The default outcome stands for a press that does nothing: no action, no click and the armed
    // prop left alone.
    const PressOutcome refused{};
    // Every accepted press drops the armed prop and the selection, even one that arms: a net
    // pressed over an armed anchor replaces it. Only the click and the stopped clock vary.
    const auto done = [](PressAction action, bool click = true, bool clock = false) {
        return PressOutcome{.action = action, .click = click, .disarm = true, .clearSelection = true,
                            .stopsClock = clock};
    };
    // Being busy holds back the reset but not the net. A free mark with a ready video leads to the
    // video even when a use is at hand. The clock stops for a purchase or a video, and a press
    // that is not a tap makes no click.
    const Case cases[] = {
        {"net while the anchor is armed", {.pressed = Net, .armed = Anchor, .haveUse = true}, done(PressAction::Arm)},
        {"the armed net again", {.pressed = Net, .armed = Net, .haveUse = true}, done(PressAction::Disarm)},
        {"reset while busy", {.pressed = Reset, .busy = true, .haveUse = true}, refused},
        {"net while busy", {.pressed = Net, .busy = true, .haveUse = true}, done(PressAction::Arm)},
        {"reset at hand", {.pressed = Reset, .haveUse = true}, done(PressAction::UseReset)},
        {"none at hand", {.pressed = Magic}, done(PressAction::Purchase, true, true)},
        {"limit spent", {.pressed = Net, .endState = 1, .haveUse = true}, refused},
        {"won", {.pressed = Net, .endState = 2, .haveUse = true}, refused},
        {"free mark, video ready",
         {.pressed = Anchor, .haveUse = true, .freeMark = true, .videoPropOffer = true, .videoReady = true},
         done(PressAction::ShowVideo, true, true)},
        {"free mark, no video", {.pressed = Anchor, .freeMark = true, .videoPropOffer = true},
         done(PressAction::VideoNotReady)},
        {"free mark, offer spent", {.pressed = Anchor, .freeMark = true, .videoReady = true},
         done(PressAction::Purchase, true, true)},
        {"confirmed by the game", {.pressed = Exchange, .tap = false, .haveUse = true},
         done(PressAction::Arm, false)},
    };
    for (const Case& c : cases) EXPECT_EQ(PropButtonRules::press(c.press), c.outcome) << c.name;
}

TEST(PropButtonRulesTest, TheFreeMarkGoesOnOneButton) {
    // The fixed seed makes the draws the same on each run.
    RandomEngine random(5);
    EXPECT_FALSE(PropButtonRules::freeMarkProp({}, random));
    EXPECT_EQ(PropButtonRules::freeMarkProp({Net}, random), Net);
    std::map<PropsType, int> picked;
    // A hundred draws are enough for both props to turn up, which shows that the choice does not
    // stick to one.
    for (int i = 0; i < 100; ++i) ++picked[*PropButtonRules::freeMarkProp({Net, Anchor}, random)];
    EXPECT_EQ(picked.size(), 2u);
}

// The flags follow the order net, anchor, magic, exchange, counted from 0 for anchor's neighbours
// as armedFlag reports them; the reset acts at once, so it has no flag and gives -1.
TEST(PropButtonRulesTest, ArmedFlagsFollowTheProps) {
    EXPECT_EQ(PropButtonRules::armedProp({false, false, false, false}), None);
    EXPECT_EQ(PropButtonRules::armedProp({false, true, false, false}), Net);
    EXPECT_EQ(PropButtonRules::armedFlag(Exchange), 3);
    EXPECT_EQ(PropButtonRules::armedFlag(Reset), -1);
}
