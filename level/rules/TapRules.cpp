/*
 * Turns taps and drags on a board whose cells are numbered row by row into selection changes and
 * swap targets. The functions keep no state, and −1 stands for no cell.
 */
#include "level/rules/TapRules.h"

#include <cmath>
#include <cstdlib>

bool TapRules::areSideNeighbours(int a, int b, int columns) {
    if (columns <= 0 || a < 0 || b < 0) return false;
    if (std::abs(a - b) == columns) return true;
    // On 5 columns, cells 4 and 5 differ by 1 but lie in rows 0 and 1, so they are not neighbours.
    return std::abs(a - b) == 1 && a / columns == b / columns;
}

TapAction TapRules::tap(int selected, int tapped, int columns) {
    if (selected < 0) return TapAction::Select;
    if (selected == tapped) return TapAction::Deselect;
    return areSideNeighbours(selected, tapped, columns) ? TapAction::Swap : TapAction::Reselect;
}

int TapRules::dragTarget(int selected, float dx, float dy, int columns, int rows, float cellSide) {
    if (selected < 0 || columns <= 0) return -1;
    const float reach = cellSide * 0.5f;
    // With a cell side of 80, a drag of (40, 0) gives −1 and (41, 0) aims one cell right.
    if (std::fabs(dx) <= reach && std::fabs(dy) <= reach) return -1;
    const int row = selected / columns;
    const int col = selected % columns;
    if (std::fabs(dx) > std::fabs(dy)) {
        if (dx > 0) return col < columns - 1 ? selected + 1 : -1;
        return col > 0 ? selected - 1 : -1;
    }
    if (dy > 0) return row < rows - 1 ? selected + columns : -1;
    return row > 0 ? selected - columns : -1;
}

SwapEnds TapRules::swapEnds(int first, int second, int selected) {
    return first == selected ? SwapEnds{first, second} : SwapEnds{second, first};
}
