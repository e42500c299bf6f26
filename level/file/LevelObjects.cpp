/*
 * Turns the tile objects of a level map into pieces on board cells. For each object, read looks up
 * the tile's "Type", converts the document position with gridCell and lets acceptsCell decide
 * whether that piece may stand there. An object that fails a step is dropped without stopping the
 * rest. Rows count upwards from the bottom, while the document measures y downwards.
 */
#include "level/file/LevelObjects.h"

#include <cmath>

#include "engine/tilemap/TMXTiledMap.h"
#include "level/file/LevelText.h"
#include "level/file/PieceNames.h"

using namespace engine;

namespace {

// Far outside any board, yet safe to turn into an int.
constexpr double kFarOff = 1e6;
// Larger boards are no level; the bound keeps row × columns + column inside an int.
constexpr float kMaxBoardSide = 10000;

std::optional<int> roundedIndex(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::round(value);
    // Tested before the cast, because converting a double beyond the range of int is undefined.
    if (rounded < -kFarOff || rounded > kFarOff) return std::nullopt;
    return static_cast<int>(rounded);
}

std::string textOf(const ValueMap& map, const char* key) {
    const auto found = map.find(key);
    return found == map.end() ? std::string() : found->second.asString();
}

}  // namespace

std::optional<GridCell> LevelObjects::gridCell(double x, double y, double tileWidth, double tileHeight, int rows) {
    // Written as a negated comparison so that a NaN size is refused as well as zero or less.
    if (!(tileWidth > 0) || !(tileHeight > 0)) return std::nullopt;
    const std::optional<int> column = roundedIndex(x / tileWidth);
    // With tiles 60 high and 9 rows, y = 540 gives 9 - 9 = 0, the bottom row, and y = 60 gives 8,
    // the top one.
    const std::optional<int> row = roundedIndex(rows - y / tileHeight);
    if (!column || !row) return std::nullopt;
    return GridCell{*column, *row};
}

bool LevelObjects::acceptsCell(const std::string& pieceName, GridCell cell, int columns, int rows) {
    if (cell.column < 0 || cell.column >= columns) return false;
    // Row rows lies just above the board and row -1 just below it.
    if (cell.row == rows) return pieceName == PieceNames::kPearlCreator;
    if (cell.row == -1) return pieceName == PieceNames::kPearlCollector;
    if (cell.row < 0 || cell.row > rows) return false;
    return pieceName != PieceNames::kPearlCreator && pieceName != PieceNames::kPearlCollector;
}

std::vector<LevelObject> LevelObjects::read(const TMXTiledMap* map) {
    std::vector<LevelObject> objects;
    if (!map) return objects;
    const TMXObjectGroup* group = map->getObjectGroup(kGroupName);
    if (!group) return objects;
    const Size size = map->getMapSize();
    // Stated as what must hold, so a NaN size fails too.
    if (!(size.width >= 0 && size.width <= kMaxBoardSide && size.height >= 0 && size.height <= kMaxBoardSide)) {
        return objects;
    }
    const int columns = static_cast<int>(size.width);
    const int rows = static_cast<int>(size.height);
    const Size tile = map->getTileSize();
    for (const Value& value : group->getObjects()) {
        const ValueMap& object = value.asValueMap();
        const auto gid = object.find("gid");
        // Without a gid an object refers to no tile and so has no piece type.
        if (gid == object.end()) continue;
        // Kept in a local, since properties below is a reference into it.
        const Value tileProperties = map->getPropertiesForGID(gid->second.asUnsignedInt());
        const ValueMap& properties = tileProperties.asValueMap();
        const std::string name = textOf(properties, "Type");
        const bool creator = name == PieceNames::kPearlCreator;
        const std::optional<ElementSpec> spec = PieceNames::piece(name);
        // The pearl creator is let through even without a spec of its own; its default spec then
        // stays.
        if (!creator && !spec) continue;

        const auto x = object.find("x");
        const auto y = object.find("y");
        if (x == object.end() || y == object.end()) continue;
        const std::optional<GridCell> cell =
            gridCell(x->second.asDouble(), y->second.asDouble(), tile.width, tile.height, rows);
        if (!cell || !acceptsCell(name, *cell, columns, rows)) continue;

        LevelObject placed;
        placed.pieceName = name;
        placed.column = cell->column;
        placed.row = cell->row;
        // On 9 columns, column 4 of row 2 is cell 22. A collector in row -1 gets a negative number
        // and a creator one past the board, so check the row before using cell as a board index.
        placed.cell = cell->row * columns + cell->column;
        placed.pearlCreator = creator;
        if (spec) {
            placed.spec = *spec;
            // The "Group" comes from the tile, not from the object; without a number it is 0.
            if (spec->type == Channel) placed.spec.tag = LevelText::readInt(textOf(properties, "Group")).value_or(0);
        }
        objects.push_back(std::move(placed));
    }
    return objects;
}
