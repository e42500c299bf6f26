/*
 * Checks the plain functions behind the lives shop with fixed values and no scene or store: which
 * offer belongs to a tag, how a running window's time is written, and how the header badge is laid
 * out.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "model/LifeShopOffers.h"

using namespace engine;

namespace {

TEST(LifeShopOffers, WindowsSellAnHourAndADayForTheirDiamondPrices) {
    const auto infinite = lifeWindowOffer(InfiniteLivesTag);
    ASSERT_TRUE(infinite);
    EXPECT_EQ(infinite->diamonds, 60u);
    EXPECT_EQ(infinite->seconds, 3600);
    EXPECT_STREQ(infinite->picture, "window-power-infinite.png");
    const auto fast = lifeWindowOffer(FastRefillTag);
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->diamonds, 100u);
    EXPECT_EQ(fast->seconds, 86400);
    EXPECT_STREQ(fast->picture, "window-power-speed.png");
    // Windows and items are both looked up by a bare int, so an item's tag must give no window
    // here, just as a number outside the tags does.
    for (int tag : std::initializer_list<int>{-1, Power3Tag, Power1Tag, Power5Tag, 5}) EXPECT_FALSE(lifeWindowOffer(tag)) << tag;
}

TEST(LifeShopOffers, ItemTagsNameTheLifeItemTheirLivesAndTheirBox) {
    struct Case {
        int tag;
        PropsType item;
        int lives;
        int column;
    };
    // The column counts from the middle box: -1 is the box to its left and 1 the box to its right.
    // The tags therefore do not follow the order on screen.
    const Case cases[] = {{Power3Tag, Power3, 3, 0}, {Power1Tag, Power1, 1, -1}, {Power5Tag, Power5, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const auto offer = lifeItemOffer(c.tag);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->item, c.item);
        EXPECT_EQ(offer->lives, c.lives);
        EXPECT_EQ(offer->column, c.column);
    }
    for (int tag : std::initializer_list<int>{InfiniteLivesTag, FastRefillTag, 5, 42}) EXPECT_FALSE(lifeItemOffer(tag)) << tag;
}

TEST(LifeShopOffers, CountdownsShowMinutesForInfiniteLivesAndHoursForTheFastRefill) {
    struct Case {
        int row;
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {InfiniteLivesTag, 3600, "60:00"},       {InfiniteLivesTag, 59, "00:59"},
        {FastRefillTag, 86399, "23:59:59"},      {FastRefillTag, 3600, "01:00:00"},
        // A timer step is never exactly a second: a hair off still shows the whole second.
        {InfiniteLivesTag, 3598.98, "59:59"},    {InfiniteLivesTag, 3599.02, "59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The seconds are rounded to the nearest one. Cutting 3598.98 would show 59:58 and skip a
        // second, and rounding 3599.02 up would show 60:00 twice.
        EXPECT_EQ(lifeWindowCountdownText(c.row, c.seconds), c.text);
    }
}

TEST(LifeShopOffers, HeaderBadgeHoldsTheHeartAndTheCountSideBySide) {
    const LifeHeaderLayout layout = layOutLifeHeader(Size(50, 44), Size(70, 36));
    // The width of 180 is a margin of 10, the heart's 50, a gap of 20, the count's 70 and 30
    // behind it. The heart's middle is thus at 10 + 25 = 35.
    EXPECT_EQ(layout.badge, Size(50 + 70 + 60, 50));
    EXPECT_EQ(layout.heart, Vec2(35, 25));
    EXPECT_EQ(layout.label, Vec2(60 + 20 + 35, 25));   // 20 right of the heart, on its middle
    // A count 40 wide gets 30 of room around it, while a narrow one of 10 still gets a badge of 50
    // and not 40.
    EXPECT_EQ(lifeItemBadgeWidth(10), 50);
    EXPECT_EQ(lifeItemBadgeWidth(40), 70);
}

}  // namespace
