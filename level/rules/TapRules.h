#pragma once
// What a tap on an enabled cell does to the selection, and which cell a drag aims at: pure rules
// of the selection, the cell and the board's size.
enum class TapAction {
    Select,     // nothing was selected: select the tapped cell
    Deselect,   // the selected cell again: drop the selection
    Swap,       // a side neighbour of the selected cell: swap the two
    Reselect,   // any other enabled cell: drop the selection and select the tapped one
};

// The two ends of a swap: origin is the selected cell, target the cell its piece moves into.
struct SwapEnds {
    int origin = -1;
    int target = -1;
    bool operator==(const SwapEnds&) const = default;
};

class TapRules {
public:
    // Vertical neighbours, or horizontal ones within one row (never across a row's end).
    static bool areSideNeighbours(int a, int b, int columns);
    // `selected` −1 = none; `tapped` is an enabled cell.
    static TapAction tap(int selected, int tapped, int columns);
    // The neighbour of `selected` a drag of (dx, dy) aims at once it passes half a cell on an axis:
    // the larger axis, vertical on a tie; −1 while it has not, or at the board's edge.
    static int dragTarget(int selected, float dx, float dy, int columns, int rows, float cellSide);
    static SwapEnds swapEnds(int first, int second, int selected);
};
