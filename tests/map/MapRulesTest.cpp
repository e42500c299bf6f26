// The map's rules that need no drawing: the slot table and sections, slot placement, focus, chests,
// the background's tiles and recycling, the top bar's texts, the extension slide and the tips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "map/ExtensionPanel.h"
#include "map/FeatureTips.h"
#include "map/MapBackground.h"
#include "map/MapSlots.h"
#include "map/TopBarRules.h"

namespace {

using namespace map_slots;

// The kind counts add up to the slots: 421 step, 325 time and 54 boss levels make 800 levels, and
// the 54 chests bring the table to 854 entries.
TEST(MapSlotsTest, TheTableHoldsEverySectionWithItsBossAndChest) {
    std::map<MapNodeKind, int> counts;
    for (MapNodeKind kind : kMapNodeKinds) ++counts[kind];
    EXPECT_EQ(counts[MapNodeStep], 421);
    EXPECT_EQ(counts[MapNodeTime], 325);
    EXPECT_EQ(counts[MapNodeBoss], 54);
    EXPECT_EQ(counts[MapNodeBox], 54);

    std::vector<int> chestSections;
    // A chest carries the index of the last level before it. Slot 15 has 15 levels before it, so
    // its section is 14. Looking at slot - 1 stays in range only because the table starts with a
    // level, not a chest.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (kMapNodeKinds[size_t(slot)] != MapNodeBox) continue;
        EXPECT_EQ(kMapNodeKinds[size_t(slot - 1)], MapNodeBoss) << slot;
        chestSections.push_back(levelsBefore(slot) - 1);
    }
    ASSERT_EQ(chestSections.size(), 54u);
    // Two section lengths show here: 52 sections of 15 levels end at index 779, then two of ten
    // levels end at 789 and 799.
    EXPECT_EQ(chestSections.front(), 14);
    EXPECT_EQ(chestSections[1], 29);
    EXPECT_EQ(chestSections[51], 779);
    EXPECT_EQ(chestSections[52], 789);
    EXPECT_EQ(chestSections.back(), 799);
    EXPECT_EQ(kMapNodeKinds.back(), MapNodeBox);

    // Every level's section ends at the next chest's section.
    size_t chest = 0;
    // The chest index only moves forward, because levels are visited in rising order. Level 14
    // still belongs to the first chest, and level 15 moves on to the one at 29. The last chest's
    // 799 stops the inner loop before the list ends.
    for (int level = 0; level < 800; ++level) {
        while (chestSections[chest] < level) ++chest;
        EXPECT_EQ(sectionLastIndex(level), chestSections[chest]) << level;
    }
}

TEST(MapSlotsTest, SpotEntriesAndLevelIndices) {
    EXPECT_EQ(kMapNodeKinds[7], MapNodeStep);    // level 8
    EXPECT_EQ(kMapNodeKinds[8], MapNodeTime);    // level 9
    EXPECT_EQ(kMapNodeKinds[14], MapNodeBoss);   // level 15
    EXPECT_EQ(kMapNodeKinds[15], MapNodeBox);
    // Each long section takes 16 slots, 15 levels and a chest. Slot 336 therefore follows 21
    // chests and 315 levels.
    EXPECT_EQ(kMapNodeKinds[16 * 21], MapNodeTime);   // level 316, the all-time section
    EXPECT_EQ(levelsBefore(16), 15);
    // 52 long sections fill 832 slots, 52 of them chests, which leaves 780 levels.
    EXPECT_EQ(levelsBefore(52 * 16), 780);   // the first short section
    EXPECT_EQ(levelsBefore(52 * 16 + 9), 789);
    EXPECT_EQ(levelsBefore(kSlotCount - 1), 800);
}

TEST(MapSlotsTest, SlotsRepeatTheObjectsOneMapHeightHigher) {
    // The object's bottom edge lies at 1000 - 900 - 80 = 20 measured upward, and the centre stands
    // 120 above it, at 140. Across, half the width is added to x: 100 + 100 = 200.
    const SlotObject object{100, 900, 200, 80};   // file y measured downward
    const SlotPlace first = placeSlot(0, 3, object, 1000);
    EXPECT_FLOAT_EQ(first.centre.x, 200);
    EXPECT_FLOAT_EQ(first.centre.y, 1000 - 900 - 80 + 120);
    EXPECT_FLOAT_EQ(first.scale, 1);
    // With three objects, slot 3 starts the second round: 3 / 3 = 1 map height of offset, on the
    // same object as slot 0. The width sets the scale, 200 giving 1 and 100 giving a half.
    const SlotPlace again = placeSlot(3, 3, object, 1000);
    EXPECT_FLOAT_EQ(again.offset, 1000);
    EXPECT_FLOAT_EQ(again.centre.y, first.centre.y + 1000);
    EXPECT_FLOAT_EQ(placeSlot(0, 3, {0, 0, 100, 80}, 1000).scale, 0.5f);
}

TEST(MapSlotsTest, LocksChestsAndFocus) {
    // A slot is locked while more levels stand before it than have been passed. Slot 0 has none
    // before it, so a new player can start there.
    EXPECT_FALSE(slotLocked(0, 0));
    EXPECT_TRUE(slotLocked(1, 0));
    EXPECT_TRUE(slotLocked(15, 14));   // the chest opens once its boss is won
    EXPECT_FALSE(slotLocked(15, 15));
    EXPECT_EQ(buttonFrame(true), "map-level-bg1.png");
    EXPECT_EQ(kindIcon(MapNodeTime, false), "map-level-time2.png");
    EXPECT_EQ(kindIcon(MapNodeBoss, true), "map-level-boss1.png");

    // A locked chest shows picture 4 whatever its three grade flags say. Once it is open, the
    // picture goes from 1 with no grade taken to 2 after the first and 3 after all of them.
    EXPECT_EQ(chestAnimation(false, true, true, true), "map-box4.csb");
    EXPECT_EQ(chestAnimation(true, false, false, false), "map-box1.csb");
    EXPECT_EQ(chestAnimation(true, true, false, false), "map-box2.csb");
    EXPECT_EQ(chestAnimation(true, true, true, true), "map-box3.csb");

    // Centring y = 150 would need 683 - 150 = 533, but a positive offset would pull the map's
    // bottom edge into view, so it is held at 0.
    EXPECT_FLOAT_EQ(focusOffsetY(1366, 150), 0);
    EXPECT_FLOAT_EQ(focusOffsetY(1366, 2000), 683 - 2000);
    EXPECT_EQ(focusLevel(0, 800), 0);
    // With every level passed there is no next one, so the focus stays on the last index.
    EXPECT_EQ(focusLevel(800, 800), 799);
    EXPECT_EQ(focusLevel(7, 0), 7);   // no buttons: the passed count
}

TEST(MapBackgroundTest, TileSizesAndPictures) {
    EXPECT_FLOAT_EQ(map_background::tileHeight(768, 1024, 768), 1024);
    EXPECT_FLOAT_EQ(map_background::tileHeight(768, 1023, 768), 1024);   // made even
    EXPECT_FLOAT_EQ(map_background::tileHeight(0, 1024, 768), 0);
    // 1366 / 1024 rounds up to two tiles, and one more is kept to cover the view between two
    // recyclings. A tile height of 0 gives no tiles instead of a division by zero.
    EXPECT_EQ(map_background::tileCount(1366, 1024), 3);
    EXPECT_EQ(map_background::tileCount(1366, 0), 0);
    // The argument is a tile's centre, so the first tile is at 512. The twelve pictures repeat in
    // both directions: twelve tiles up is picture 1 again, and one tile down is picture 12.
    EXPECT_EQ(map_background::pictureNumber(512, 1024), 1);
    EXPECT_EQ(map_background::pictureNumber(512 + 11 * 1024, 1024), 12);
    EXPECT_EQ(map_background::pictureNumber(512 + 12 * 1024, 1024), 1);
    EXPECT_EQ(map_background::pictureNumber(512 - 1024, 1024), 12);   // below the first tile
}

TEST(MapBackgroundTest, TilesCoverTheViewWhileScrollingUpAndBack) {
    const float height = 1366, tile = 1024;
    std::vector<float> ys;
    for (int i = 0; i < map_background::tileCount(height, tile); ++i) ys.push_back(map_background::tileY(i, tile));
    // The background moves at 0.95 of the scroll distance, so it falls behind the view. At 130000
    // the lag is 6500, more than six tiles, and only recycling keeps the view from d to d + height
    // covered.
    auto covered = [&](float d) {
        const float base = 0.95f * d;
        const float low = base + *std::min_element(ys.begin(), ys.end()) - tile / 2;
        const float high = base + *std::max_element(ys.begin(), ys.end()) + tile / 2;
        return low <= d && high >= d + height;
    };
    std::vector<float> distances;
    // The list of tile positions carries over from one distance to the next, so the way back
    // starts from wherever the climb left the tiles.
    for (float d = 0; d <= 130000; d += 997) distances.push_back(d);
    for (float d = 130000; d >= -50000; d -= 1499) distances.push_back(d);   // below the start too
    for (float d : distances) {
        map_background::recycle(ys, std::fabs(d), height, tile, [](int) {});
        ASSERT_TRUE(covered(std::fabs(d))) << d;
        // A moved tile must land on a whole tile step and take the picture that belongs there. The
        // second + 12 brings a negative remainder back into 0 to 11.
        for (float y : ys) EXPECT_EQ(map_background::pictureNumber(y, tile),
                                     int(((std::lround((y - tile / 2) / tile) % 12) + 12) % 12) + 1);
    }
    // A tile height of 0 moves nothing and reports -1.
    EXPECT_EQ(map_background::recycleOnce(ys, 0, height, 0), -1);
}

TEST(TopBarTest, LivesAndCounts) {
    EXPECT_EQ(top_bar::livesText(3, false), "3");
    EXPECT_EQ(top_bar::livesText(99, false), "99");
    EXPECT_EQ(top_bar::livesText(100, false), "\u00b7\u00b7\u00b7");
    EXPECT_EQ(top_bar::livesText(3, true), "\u221e");
    EXPECT_EQ(top_bar::countText(9999), "9999");
    EXPECT_NE(top_bar::countText(10000), "10000");

    // Each tick takes one second off and returns true on reaching the mark. From 1000 to 900 that
    // is 99 false results and then a true one, hence runs + 1.
    top_bar::LivesCountdown countdown{1000};
    int runs = 0;
    while (!countdown.tick(900)) ++runs;
    EXPECT_EQ(runs + 1, 100);
    EXPECT_EQ(countdown.secondsToFull, 900);
}

TEST(ExtensionPanelTest, OpensNearestFirstAndClosesFarthestFirst) {
    using namespace extension_panel;
    State state;
    // Runs count from 1, so 0 means not seen yet and only the first run that shows a button is
    // kept.
    std::vector<int> shownAt(3, 0);
    for (int run = 1; run <= kRuns; ++run) {
        extendStep(state);
        for (int i = 0; i < 3; ++i)
            if (state.shown[size_t(i)] && !shownAt[size_t(i)]) shownAt[size_t(i)] = run;
    }
    EXPECT_FLOAT_EQ(state.width, kOpenWidth);
    EXPECT_FLOAT_EQ(state.rotation, kOpenRotation);
    // The button at index 2 appears first, at run 4, and the one at index 0 only at run 10.
    // Closing hides them in the opposite order, index 0 at once.
    EXPECT_EQ(shownAt, (std::vector<int>{10, 7, 4}));

    std::vector<int> hiddenAt(3, 0);
    int closedAt = 0;
    for (int run = 1; run <= kRuns; ++run) {
        if (unExtendStep(state)) closedAt = run;
        for (int i = 0; i < 3; ++i)
            if (!state.shown[size_t(i)] && !hiddenAt[size_t(i)]) hiddenAt[size_t(i)] = run;
    }
    EXPECT_EQ(hiddenAt, (std::vector<int>{1, 4, 7}));
    // Nine steps of 36 take the width from 434 to 110, and the tenth run hides the panel and
    // reports the end.
    EXPECT_EQ(closedAt, 10);
    EXPECT_FLOAT_EQ(state.rotation, 0);
    EXPECT_FALSE(state.panelShown);
}

TEST(ExtensionPanelTest, ATapMidwayReversesFromWhereItStands) {
    using namespace extension_panel;
    State state;
    for (int run = 0; run < 5; ++run) extendStep(state);
    EXPECT_FLOAT_EQ(state.width, 290);
    EXPECT_TRUE(state.shown[2]);
    // Closing goes on from the current width, not from fully open: 290, 254, 218, 182, 146, 110.
    // Reaching 110 is not yet the end; only the run after it returns true.
    unExtendStep(state);
    EXPECT_FLOAT_EQ(state.width, 254);
    EXPECT_FLOAT_EQ(state.rotation, -15);
    for (int run = 0; run < 3; ++run) unExtendStep(state);
    EXPECT_FALSE(state.shown[2]);
    EXPECT_FALSE(unExtendStep(state));   // back to 110 wide
    EXPECT_TRUE(unExtendStep(state));
}

TEST(FeatureTipsTest, Conditions) {
    using namespace feature_tips;
    // The player holds 100 coins and nothing else. An empty cost is covered, an exact amount is
    // enough, and one item that falls short fails the whole list.
    const auto held = [](PropsType item) -> long long { return item == Coin ? 100 : 0; };
    EXPECT_TRUE(costCovered({}, held));
    EXPECT_TRUE(costCovered({{Coin, 100}}, held));
    EXPECT_FALSE(costCovered({{Coin, 101}}, held));
    EXPECT_FALSE(costCovered({{Coin, 1}, {Diamond, 1}}, held));

    // An entry counts only when its number reaches its goal and its flag is true, so 5 of 5 with a
    // false flag does not help.
    EXPECT_TRUE(anyReached({{3, 5, true}, {5, 5, true}}));
    EXPECT_FALSE(anyReached({{5, 5, false}, {4, 5, true}}));
    EXPECT_FALSE(anyReached({}));

    const int64_t now = 10 * kDay + 100;
    struct Case {
        int64_t now;
        bool training, signIn, dayPassed;
    };
    // The same stored dates with and without a server clock.
    for (const Case& c : {Case{now, true, true, true}, Case{0, false, false, false}}) {
        // The stored dates are built from the outer now, not from c.now. In the second case the
        // clock alone is 0, and that must turn every tip off.
        SCOPED_TRACE(c.now);
        EXPECT_EQ(trainingTip(c.now, now - kDay, now), c.training);
        EXPECT_EQ(signInTip(c.now, now - 3 * kDay, now - kDay), c.signIn);
        EXPECT_EQ(dayPassedTip(c.now, now - kDay - 1), c.dayPassed);
    }
    // The training tip needs a full day since its first date; one second less is too early. The
    // day-passed tip is stricter and stays off at exactly a day.
    EXPECT_FALSE(trainingTip(now, now - kDay + 1, now - 10));
    EXPECT_TRUE(signInTip(now, 0, 0));                      // never signed
    EXPECT_FALSE(signInTip(now, now - 3 * kDay, now));       // signed today
    EXPECT_FALSE(dayPassedTip(now, now - kDay));             // exactly a day: not yet
}

}  // namespace
