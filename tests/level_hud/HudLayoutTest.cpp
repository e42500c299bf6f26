// The top bar's places, the goal rows and the board's grid corners.
#include <gtest/gtest.h>

#include "level/scene/HudLayout.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr float kBarWidth = 768;
constexpr float kFillWidth = 425;

TEST(HudLayoutTest, StarsStandAtTheirShareOfEightyEightPercentOfTheFill) {
    const float left = (kBarWidth - kFillWidth) / 2;
    const std::vector<std::pair<int, float>> cases = {{1000, 0.22f}, {2000, 0.44f}, {4000, 0.88f}};
    for (auto [score, share] : cases)
        EXPECT_NEAR(HudLayout::starIconX(kBarWidth, kFillWidth, score, 4000), left + kFillWidth * share, 1e-3) << score;
}

TEST(HudLayoutTest, GoalRows) {
    // One target: at the bar's centre, the gap at its cap.
    const HudLayout::Row one = HudLayout::goalRow(kBarWidth, kBarWidth, 1, 60);
    ASSERT_EQ(one.xs.size(), 1u);
    EXPECT_FLOAT_EQ(one.xs[0], kBarWidth / 2);
    EXPECT_FLOAT_EQ(one.gap, 40);

    // Five icons 80 wide leave (768 − 240 − 400) / 6 ≈ 21.3 points between them.
    const HudLayout::Row five = HudLayout::goalRow(kBarWidth, kBarWidth, 5, 80);
    ASSERT_EQ(five.xs.size(), 5u);
    EXPECT_LT(five.gap, 40);
    EXPECT_NEAR(five.gap, 128.0f / 6, 1e-3);
    EXPECT_NEAR((five.xs.front() + five.xs.back()) / 2, kBarWidth / 2, 1e-3) << "the row stays centred";
    for (size_t i = 1; i < five.xs.size(); ++i) EXPECT_NEAR(five.xs[i] - five.xs[i - 1], 80 + five.gap, 1e-3);

    // The panel shares its own width among the icons.
    const HudLayout::Row panel = HudLayout::panelRow(300, 4, 80);
    EXPECT_FLOAT_EQ(panel.gap, -5);
    EXPECT_FLOAT_EQ(HudLayout::panelRow(768, 2, 80).gap, 40);
    EXPECT_TRUE(HudLayout::goalRow(kBarWidth, kBarWidth, 0, 80).xs.empty());
}

TEST(HudLayoutTest, TheCompletedMarkAndTheCountSitAtTheIconsLowerRight) {
    const Vec2 icon(100, 80);
    const Size drawn(60, 40);
    EXPECT_EQ(HudLayout::completedMarkPoint(icon, drawn), Vec2(124, 60));
    const Vec2 count = HudLayout::countLabelPoint(icon, drawn);
    EXPECT_FLOAT_EQ(count.x, 131.5f);
    EXPECT_FLOAT_EQ(count.y, 59);
}

TEST(HudLayoutTest, TheGridPictureAndItsCells) {
    EXPECT_EQ(HudLayout::gridSize(9, 9), Size(763, 763));
    EXPECT_EQ(HudLayout::gridSize(1, 2), Size(91, 175));
    EXPECT_EQ(HudLayout::gridCellCentre(0, 0), Vec2(45.5f, 45.5f));
    EXPECT_EQ(HudLayout::gridCellCentre(2, 1), Vec2(213.5f, 129.5f));
}

TEST(HudLayoutTest, InnerCornersCurveRoundMissingCells) {
    // A 3 × 3 board without its middle cell: four arcs, one per corner rule.
    std::vector<bool> ring(9, true);
    ring[4] = false;
    const std::vector<HudLayout::Arc> arcs = HudLayout::gridArcs(ring, 3, 3);
    ASSERT_EQ(arcs.size(), 4u);
    const Vec2 centre = HudLayout::gridCellCentre(1, 1);
    const std::vector<std::pair<Vec2, float>> expected = {
        {Vec2(-1, 1), 0}, {Vec2(-1, -1), -90}, {Vec2(1, -1), -180}, {Vec2(1, 1), 90}};
    for (size_t i = 0; i < arcs.size(); ++i) {
        EXPECT_EQ(arcs[i].towards, expected[i].first) << i;
        EXPECT_EQ(arcs[i].rotation, expected[i].second) << i;
        EXPECT_EQ(arcs[i].position, centre + expected[i].first * 40) << i;
    }
    // Moved back toward the missing cell's centre by three quarters of the arc's size.
    EXPECT_EQ(HudLayout::arcPosition(arcs[0], Size(16, 8)), centre + Vec2(-40 + 12, 40 - 6));

    // A missing corner cell has neighbours on two sides only: its one inner corner.
    std::vector<bool> corner(9, true);
    corner[0] = false;   // bottom-left
    const std::vector<HudLayout::Arc> one = HudLayout::gridArcs(corner, 3, 3);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].towards, Vec2(1, 1));
    // No arc where a neighbour is missing too, nor outside the board.
    EXPECT_TRUE(HudLayout::gridArcs(std::vector<bool>(9, false), 3, 3).empty());
    EXPECT_TRUE(HudLayout::gridArcs(std::vector<bool>(9, true), 3, 3).empty());
}

}  // namespace
