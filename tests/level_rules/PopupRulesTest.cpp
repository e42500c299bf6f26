// The pure parts of the lose popup and the continue offer: the goal box's columns, and what a
// continue offers and grants.
#include <gtest/gtest.h>

#include "level/rules/ContinueOfferRules.h"
#include "level/rules/FailedGoalRules.h"

namespace {

// Builds the targets from rows of kind, goal and collected count. A kind listed twice keeps its
// last row.
LevelTargets targetsOf(std::initializer_list<std::tuple<ElementType, int, int>> rows) {
    LevelTargets targets;
    for (const auto& [type, count, realized] : rows) {
        targets[type].targetCount = count;
        targets[type].realizedCount = realized;
    }
    return targets;
}

TEST(FailedGoalTest, ColumnsShowEachTargetsCountAndSign) {
    // Blue is listed before red on purpose, so the result shows that columns follow the kind
    // order, not the order of entry. The shark's 7 of 3 must read as a finished 3.
    const auto columns = failed_goal::collectColumns(targetsOf({{FishBlue, 5, 2}, {FishRed, 10, 10}, {Shark, 3, 7}}), 80);
    ASSERT_EQ(columns.size(), 3u);
    // Ascending kind order; a count collected beyond the goal shows the goal.
    EXPECT_EQ(columns[0].type, FishRed);
    EXPECT_TRUE(columns[0].complete);
    EXPECT_EQ(columns[0].countText, "10");
    EXPECT_EQ(columns[1].type, FishBlue);
    EXPECT_FALSE(columns[1].complete);
    // An unfinished goal shows collected and wanted; a finished one shows the goal alone.
    EXPECT_EQ(columns[1].countText, "2/5");
    EXPECT_TRUE(columns[2].complete);
    EXPECT_EQ(columns[2].countText, "3");
}

TEST(FailedGoalTest, ColumnsSpreadWithTheGapCapped) {
    struct Case {
        int targets;
        float iconWidth;
        float firstX, step;
    };
    // The space left beside the icons is shared out as gaps of at most 40 around the centre, 343.
    // Three icons of 80 leave 446, about 149 each, so the cap applies and the step is 120. Eight
    // leave 46, or 5.75 each, so the step is 85.75 and the first column stands at 42.875.
    const Case cases[] = {
        {1, 80, 343, 0},                   // one column in the box centre
        {3, 80, 343 - 120, 120},           // the gap capped at 40
        {8, 80, 343 - 3.5f * (5.75f + 80), 5.75f + 80},   // (686 − 640) / 8
    };
    // The kinds must differ, because a repeated one would share its entry and leave fewer columns
    // than the case expects.
    const ElementType kinds[] = {FishRed, FishGreen, FishBlue, FishYellow, FishPurple, FishWhite, Shark, Shell};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targets);
        LevelTargets targets;
        for (int i = 0; i < c.targets; ++i) targets[kinds[i]].targetCount = 1;
        const auto columns = failed_goal::collectColumns(targets, c.iconWidth);
        ASSERT_EQ(static_cast<int>(columns.size()), c.targets);
        for (int i = 0; i < c.targets; ++i) EXPECT_FLOAT_EQ(columns[i].x, c.firstX + c.step * i);
    }
}

TEST(ContinueOfferTest, FreeForTheFirstThreeContinuesWhileAVideoIsReady) {
    struct Case {
        bool share;
        int videoContinues;
        bool ready;
        bool byShare, byVideo;
    };
    // Sharing takes precedence: with it on, the video is not offered even when ready. Without it,
    // a ready video counts for 0 to 2 earlier video continues and no longer at 3.
    const Case cases[] = {
        {false, 0, true, false, true},  {false, 2, true, false, true}, {false, 3, true, false, false},
        {false, 0, false, false, false}, {true, 0, false, true, false}, {true, 3, true, true, false},
    };
    for (const Case& c : cases) {
        const continue_offer::Offer offer = continue_offer::choose(c.share, c.videoContinues, c.ready);
        EXPECT_EQ(offer.byShare, c.byShare);
        EXPECT_EQ(offer.byVideo, c.byVideo);
        EXPECT_EQ(offer.free(), c.byShare || c.byVideo);
    }
}

TEST(ContinueOfferTest, GrantsAndPayment) {
    EXPECT_EQ(continue_offer::amount(false, true), 2);
    EXPECT_EQ(continue_offer::amount(true, true), 4);
    EXPECT_EQ(continue_offer::amount(false, false), 5);
    EXPECT_EQ(continue_offer::amount(true, false), 8);
    // Having exactly the price is enough to pay; one less leads to buying diamonds.
    EXPECT_EQ(continue_offer::paidStep(60, 60), continue_offer::PaidStep::Spend);
    EXPECT_EQ(continue_offer::paidStep(59, 60), continue_offer::PaidStep::BuyDiamonds);
}

}  // namespace
