#pragma once
// Places of the level's top bar, goal row, target panel row and board grid: formulas over sizes
// and counts, free of nodes so that tests pin them directly.
#include <vector>

#include "engine/core/Geometry.h"

class HudLayout {
public:
    // The x of a star icon on the star bar: the fill's left end plus 88 % of the fill times the
    // star's share of the third star score.
    static float starIconX(float barWidth, float fillWidth, int starScore, int thirdScore);

    // Centres of one row of `count` icons drawn `iconWidth` wide, centred on `rowWidth`, with the
    // gap between them; the gap is at most 40.
    struct Row {
        float gap = 0;
        std::vector<float> xs;
    };
    // The top bar's goal row: the gap shares what the screen leaves beside 240 points of buttons.
    static Row goalRow(float barWidth, float screenWidth, int count, float iconWidth);
    // The target panel's row: the gap shares the panel's width.
    static Row panelRow(float panelWidth, int count, float iconWidth);

    // Beside a goal icon of that drawn size centred at `icon`: the completed mark's middle-bottom
    // anchor point and the count label's bottom-right anchor point.
    static engine::Vec2 completedMarkPoint(engine::Vec2 icon, engine::Size drawn);
    static engine::Vec2 countLabelPoint(engine::Vec2 icon, engine::Size drawn);

    // The grid picture of the board: its size, the cell picture centres and the curved inner
    // corners around missing cells.
    static constexpr float kGridCell = 83;
    static engine::Size gridSize(int columns, int rows);
    static engine::Vec2 gridCellCentre(int col, int row);
    struct Arc {
        engine::Vec2 position;   // before the move back by three quarters of the arc's size
        engine::Vec2 towards;    // the corner's direction, (±1, ±1)
        float rotation = 0;
    };
    // `exists` by index = row × columns + column, row 0 at the bottom.
    static std::vector<Arc> gridArcs(const std::vector<bool>& exists, int columns, int rows);
    // Where an arc of that size stands.
    static engine::Vec2 arcPosition(const Arc& arc, engine::Size arcSize);
};
