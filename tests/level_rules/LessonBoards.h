#pragma once
// Boards shaped like the lesson levels: 9 columns of fish with no run, and the cells a case sets.
#include <string>
#include <utility>
#include <vector>

#include "level/rules/BoardState.h"

using CellPieces = std::vector<std::pair<int, std::string>>;   // cell, piece token ("R", "G:2")

// 9 × 8 cells of blue, yellow and purple fish, no two alike side by side, then the pieces given.
BoardState lessonBoard(const CellPieces& pieces = {});
