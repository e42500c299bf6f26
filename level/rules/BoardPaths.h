#pragma once
// Following snail ways and conveyor belts from their first cell to their end tile.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

class BoardPaths {
public:
    // Extends `way` (its last cell is where the search stands) over snail-way tiles to an end
    // tile, trying right, left, up, down in turn, depth first; true when it reached an end. On
    // false the way is left as it was given.
    static bool findSnailWay(std::vector<int>& way, const std::set<int>& wayCells, const std::set<int>& endCells,
                             int columns, int rows);

    // Extends `line` along conveyors (cell → GEOrientation) to an end tile pointing the way the
    // last belt runs; the line never turns back against the belt it leaves. A cell with an end
    // tile of its own can only start a line, and only when that end points against its belt. On
    // false the line is left as it was given.
    static bool findConveyor(std::vector<int>& line, const std::map<int, int32_t>& conveyors,
                             const std::map<int, int32_t>& ends, int columns, int rows);
};
