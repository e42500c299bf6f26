#pragma once
// The objects of a level's "Elements" group, placed on the board grid in file order.
#include <optional>
#include <string>
#include <vector>

#include "level/rules/LevelObject.h"

namespace engine {
class TMXTiledMap;
}

struct GridCell {
    int column = 0;
    int row = 0;
    bool operator==(const GridCell&) const = default;
};

class LevelObjects {
public:
    static constexpr const char* kGroupName = "Elements";

    // The grid cell of an object at document (x, y) (y of its bottom edge from the map's top),
    // before any range check: x / w and rows − y / h, rounded half away from zero. Nothing for
    // a grid without size or coordinates that are no finite numbers on it.
    static std::optional<GridCell> gridCell(double x, double y, double tileWidth, double tileHeight, int rows);

    // Whether a piece of that name may stand on that cell: columns 0 … columns − 1; rows 0 … rows − 1,
    // except the pearl creator (only row rows) and collector (only row −1).
    static bool acceptsCell(const std::string& pieceName, GridCell cell, int columns, int rows);

    // Every accepted object of the group, in file order; objects off the board, in the wrong
    // row or naming no known piece are left out. A missing map or group gives none.
    static std::vector<LevelObject> read(const engine::TMXTiledMap* map);
};
