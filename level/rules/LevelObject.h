#pragma once
// One object of a level's "Elements" group, on the board grid: what the board building reads.
#include <string>

#include "level/rules/ElementType.h"

struct LevelObject {
    std::string pieceName;
    int column = 0;
    int row = 0;    // 0 = bottom row; −1 just below the board, rows just above it
    int cell = 0;   // row × columns + column (negative for the row below the board)
    // A pearl creator names a column above the board and makes no piece; every other object
    // carries its spec.
    bool pearlCreator = false;
    ElementSpec spec;
};
