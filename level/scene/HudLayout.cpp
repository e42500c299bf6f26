/*
 * Computes positions for the level's display from plain sizes and counts, keeping no state between
 * calls. Both icon rows work out their own gap and then share one centring helper. The grid
 * functions share one cell step, so picture size, cell centres and corner arcs line up. An arc is
 * placed in two stages: gridArcs finds the corner, and arcPosition shifts it once the size of the
 * arc's picture is known.
 */
#include "level/scene/HudLayout.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kMaxGap = 40;
constexpr float kStarReach = 0.88f;     // the third star stands short of the fill's end
constexpr float kGoalButtonRoom = 240;  // the limit and the pause button beside the goal row
// Must stay one more than kGridCell, or the centres drift away from the size that gridSize gives.
constexpr float kGridStep = 84;         // a cell picture and its one-point seam
constexpr float kGridBorder = 8;
constexpr float kArcFromCentre = 40;
constexpr float kArcBack = 0.75f;

HudLayout::Row centredRow(float rowWidth, int count, float iconWidth, float gap) {
    HudLayout::Row row;
    row.gap = std::min(kMaxGap, gap);
    const float step = row.gap + iconWidth;
    // The first centre leaves equal room at both ends: width 640, three icons of 80 and a gap of
    // 40 give a step of 120, a first centre of 200, then 320 and 440.
    const float first = (rowWidth - step * static_cast<float>(count - 1)) / 2;
    for (int i = 0; i < count; ++i) row.xs.push_back(first + step * static_cast<float>(i));
    return row;
}

}  // namespace

float HudLayout::starIconX(float barWidth, float fillWidth, int starScore, int thirdScore) {
    // A third score of zero or less would break the division, so the star then takes the full
    // share. With a bar of 600, a fill of 500 and scores 3000 of 10000, the icon stands at 50 +
    // 440 × 0.3 = 182.
    const float share = thirdScore > 0 ? static_cast<float>(starScore) / static_cast<float>(thirdScore) : 1.0f;
    return (barWidth - fillWidth) / 2 + fillWidth * kStarReach * share;
}

HudLayout::Row HudLayout::goalRow(float barWidth, float screenWidth, int count, float iconWidth) {
    if (count < 1) return {};
    const float n = static_cast<float>(count);
    // The free room is split into n + 1 parts, counting both ends: screen 640 with three icons of
    // 80 leaves 160, which makes four gaps of 40.
    return centredRow(barWidth, count, iconWidth, (screenWidth - kGoalButtonRoom - n * iconWidth) / (n + 1));
}

HudLayout::Row HudLayout::panelRow(float panelWidth, int count, float iconWidth) {
    if (count < 1) return {};
    const float n = static_cast<float>(count);
    // Here the room is split into n parts, half a gap at each end: a panel of 400 with four icons
    // of 80 gives 20.
    return centredRow(panelWidth, count, iconWidth, (panelWidth - iconWidth * n) / n);
}

Vec2 HudLayout::completedMarkPoint(Vec2 icon, Size drawn) {
    return Vec2(icon.x + 0.8f * drawn.width / 2, icon.y - drawn.height / 2);
}

Vec2 HudLayout::countLabelPoint(Vec2 icon, Size drawn) {
    return Vec2(icon.x + 1.05f * drawn.width / 2, icon.y - 1.05f * drawn.height / 2);
}

Size HudLayout::gridSize(int columns, int rows) {
    // Cells, the one-point seams between them and the border on both sides together: nine cells
    // take 747 + 8 + 8 = 763.
    const auto side = [](int cells) { return static_cast<float>(cells) * kGridCell + static_cast<float>(cells - 1) + kGridBorder; };
    return Size(side(columns), side(rows));
}

Vec2 HudLayout::gridCellCentre(int col, int row) {
    const float first = kGridBorder / 2 + kGridCell / 2;
    return Vec2(static_cast<float>(col) * kGridStep + first, static_cast<float>(row) * kGridStep + first);
}

std::vector<HudLayout::Arc> HudLayout::gridArcs(const std::vector<bool>& exists, int columns, int rows) {
    const auto on = [&](int col, int row) {
        // The column needs its own test: with nine columns, column -1 of row 1 would give index 8,
        // the last cell of row 0.
        if (col < 0 || row < 0 || col >= columns || row >= rows) return false;
        const size_t index = static_cast<size_t>(row * columns + col);
        return index < exists.size() && exists[index];
    };
    struct Corner {
        int dx, dy;
        float rotation;
    };
    // Top-left, bottom-left, bottom-right, top-right: the arc curves round the board's cells.
    static const Corner corners[] = {{-1, 1, 0}, {-1, -1, -90}, {1, -1, -180}, {1, 1, 90}};
    std::vector<Arc> arcs;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            if (on(col, row)) continue;
            for (const Corner& c : corners) {
                // A missing cell gets an arc only where its side neighbour and its upper or lower
                // neighbour both exist; the diagonal cell plays no part. A hole with cells on all
                // four sides gets four arcs.
                if (!on(col + c.dx, row) || !on(col, row + c.dy)) continue;
                const Vec2 towards(static_cast<float>(c.dx), static_cast<float>(c.dy));
                arcs.push_back({gridCellCentre(col, row) + towards * kArcFromCentre, towards, c.rotation});
            }
        }
    return arcs;
}

Vec2 HudLayout::arcPosition(const Arc& arc, Size arcSize) {
    // The shift runs back towards the missing cell's centre: an arc at (89.5, 169.5) facing (-1,
    // 1) with a size of 20 × 20 ends at (104.5, 154.5).
    return arc.position - Vec2(arc.towards.x * arcSize.width, arc.towards.y * arcSize.height) * kArcBack;
}
