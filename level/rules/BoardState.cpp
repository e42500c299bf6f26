/*
 * Lays out an empty grid and finds the cells beside a given one. Both lookups split the index into
 * row and column, step there and convert back through indexOf, which reports places off the grid
 * as −1.
 */
#include "level/rules/BoardState.h"

BoardState BoardState::sized(int columns, int rows) {
    BoardState board;
    if (columns <= 0 || rows <= 0) return board;
    board.columns = columns;
    board.rows = rows;
    board.cells.resize(static_cast<size_t>(columns) * rows);
    for (int index = 0; index < columns * rows; ++index) {
        BoardCell& cell = board.cells[index];
        cell.index = index;
        cell.row = index / columns;
        cell.col = index % columns;
    }
    return board;
}

int BoardState::neighbour(int index, GEOrientation side) const {
    if (!onGrid(index)) return -1;
    // Adding 1 to the index would wrap round the edge: with 9 columns, cell 8 would get cell 9 of
    // the next row as its right neighbour, where column 9 gives −1.
    const int row = index / columns;
    const int col = index % columns;
    switch (side) {
    case OrientationUp: return indexOf(row + 1, col);
    case OrientationRight: return indexOf(row, col + 1);
    case OrientationDown: return indexOf(row - 1, col);
    case OrientationLeft: return indexOf(row, col - 1);
    }
    return -1;
}

std::vector<int> BoardState::surrounding(int index) const {
    std::vector<int> around;
    if (!onGrid(index)) return around;
    const int row = index / columns;
    const int col = index % columns;
    static constexpr int kSteps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
    for (const auto& [dRow, dCol] : kSteps) {
        const int next = indexOf(row + dRow, col + dCol);
        // Cells off the grid are skipped, so a corner yields three entries and a position in the
        // list does not tell the direction.
        if (next >= 0) around.push_back(next);
    }
    return around;
}
