/*
 * Assembles Tiled's map XML by joining strings. levelDocument turns a board's stacks into a list
 * of tile objects, while objectMap takes a finished list from its caller; both then emit header,
 * tileset and object group through the same helpers. The objects must be complete before any text
 * is written, because the header already states the next free object id.
 */
#include "tools/levels/TmxWriter.h"

#include <algorithm>

#include "level/file/PieceNames.h"
#include "level/rules/PieceKinds.h"
#include "tools/levels/PieceCatalog.h"

namespace {

std::string n(int value) { return std::to_string(value); }

// The few characters XML attributes cannot hold as they are.
std::string escaped(const std::string& text) {
    // Works one character at a time, so the ampersands it inserts are not escaped again: a<b
    // becomes a&lt;b.
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string property(const std::string& indent, const std::string& name, const std::string& value) {
    return indent + "<property name=\"" + escaped(name) + "\" value=\"" + escaped(value) + "\"/>\n";
}

// Object ids run from 1 to the count, so the next free one is count + 1. The next layer id is 2
// because both documents hold a single object group, with id 1.
std::string mapHeader(int width, int height, int tileWidth, int tileHeight, int objectCount) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.8\" tiledversion=\"1.8.2\" orientation=\"orthogonal\" renderorder=\"right-down\" "
           "width=\"" + n(width) + "\" height=\"" + n(height) + "\" tilewidth=\"" + n(tileWidth) +
           "\" tileheight=\"" + n(tileHeight) + "\" infinite=\"0\" nextlayerid=\"2\" nextobjectid=\"" +
           n(objectCount + 1) + "\">\n";
}

// The name and picture are written as given, without escaping, so they must be free of characters
// XML reserves. With firstgid 1, a tile's gid is its id in the set plus one.
std::string tilesetHeader(const std::string& name, int tileWidth, int tileHeight, int count, int columns,
                          const std::string& picture, int pictureWidth, int pictureHeight) {
    return " <tileset firstgid=\"1\" name=\"" + name + "\" tilewidth=\"" + n(tileWidth) + "\" tileheight=\"" +
           n(tileHeight) + "\" tilecount=\"" + n(count) + "\" columns=\"" + n(columns) + "\">\n" +
           "  <image source=\"" + picture + "\" width=\"" + n(pictureWidth) + "\" height=\"" + n(pictureHeight) +
           "\"/>\n";
}

std::string tileEntry(int id, const MapProperties& properties) {
    std::string out = "  <tile id=\"" + n(id) + "\">\n   <properties>\n";
    for (const auto& [name, value] : properties) out += property("    ", name, value);
    return out + "   </properties>\n  </tile>\n";
}

std::string object(int id, const TmxWriter::TileObject& o) {
    std::string out = "  <object id=\"" + n(id) + "\"";
    if (!o.name.empty()) out += " name=\"" + escaped(o.name) + "\"";
    return out + " gid=\"" + n(o.gid) + "\" x=\"" + n(o.x) + "\" y=\"" + n(o.y) + "\" width=\"" + n(o.width) +
           "\" height=\"" + n(o.height) + "\"/>\n";
}

// Goes from the gid to the catalog's name and from there to the piece's type. A name that
// PieceNames does not read as a piece counts as not big.
bool isBigPieceGid(int gid) {
    const std::optional<ElementSpec> spec = PieceNames::piece(PieceCatalog::tile(gid).name);
    return spec && PieceKinds::isBigPiece(spec->type);
}

std::string masterTileset() {
    const std::vector<CatalogTile>& tiles = PieceCatalog::tiles();
    const int count = int(tiles.size());
    const int columns = TmxWriter::kTilesetColumns;
    const int side = TmxWriter::kCellSide;
    std::string out = tilesetHeader("pieces", side, side, count, columns, TmxWriter::kPiecesPicture, columns * side,
                                    (count + columns - 1) / columns * side);
    // Tile ids are catalog indexes from 0, so the gids on a board must be catalog index + 1 to
    // show the right tile. Reordering the catalog changes the ids written here.
    for (int id = 0; id < count; ++id) {
        MapProperties properties;
        // A group of 0 means none and is left out of the file.
        if (tiles[size_t(id)].group) properties.push_back({"Group", n(tiles[size_t(id)].group)});
        properties.push_back({"Type", tiles[size_t(id)].name});
        out += tileEntry(id, properties);
    }
    return out + " </tileset>\n";
}

}  // namespace

// The board needs a stack for each of its columns × rows cells, indexed row by row.
std::string TmxWriter::levelDocument(const DesignBoard& board, const MapProperties& properties) {
    const int side = kCellSide;
    const int rows = board.rows;
    std::vector<TileObject> objects;
    // Row 0 is the bottom row, while Tiled measures y downwards to an object's lower edge. On a
    // board of 9 rows, row 0 lands at y = 756 and row 8 at y = 84.
    auto place = [&](int gid, int column, int row, int size) {
        objects.push_back({"", gid, column * side, (rows - row) * side, size, size});
    };
    for (int cell = 0; cell < board.columns * rows; ++cell) {
        for (int gid : board.stacks[size_t(cell)]) {
            if (!isBigPieceGid(gid)) place(gid, cell % board.columns, cell / board.columns, side);
        }
    }
    // A second pass puts the big pieces after all the small ones. Each is anchored at its cell's
    // lower left corner and, at twice the side, also covers the cells to the right and above.
    for (int cell = 0; cell < board.columns * rows; ++cell) {
        for (int gid : board.stacks[size_t(cell)]) {
            if (isBigPieceGid(gid)) place(gid, cell % board.columns, cell / board.columns, 2 * side);
        }
    }
    // Both lookups are dereferenced unchecked, so the catalog must contain the two pearl pieces.
    const int creator = *PieceCatalog::gidOf(PieceNames::kPearlCreator);
    const int collector = *PieceCatalog::gidOf(PieceNames::kPearlCollector);
    // Creators go in row `rows`, which gives y = 0 and places them just above the map. Collectors
    // go in row -1, at y = (rows + 1) × side, just below it.
    for (int column : board.creatorColumns) place(creator, column, rows, side);
    for (int column : board.collectorColumns) place(collector, column, -1, side);

    std::string out = mapHeader(board.columns, rows, side, side, int(objects.size()));
    // Without properties the element is omitted altogether instead of being written empty.
    if (!properties.empty()) {
        out += " <properties>\n";
        for (const auto& [name, value] : properties) out += property("  ", name, value);
        out += " </properties>\n";
    }
    out += masterTileset();
    out += " <objectgroup id=\"1\" name=\"Elements\">\n";
    // Counting from 1 in list order keeps the ids in step with the header's nextobjectid.
    for (size_t i = 0; i < objects.size(); ++i) out += object(int(i + 1), objects[i]);
    return out + " </objectgroup>\n</map>\n";
}

// The picture is taken as a single row of tiles, which is why the tile count is also passed as the
// column count. The group name goes in unescaped.
std::string TmxWriter::objectMap(const ObjectMap& map) {
    std::string out = mapHeader(map.width, map.height, map.tileWidth, map.tileHeight, int(map.objects.size()));
    const int count = int(map.tiles.size());
    out += tilesetHeader(map.tilesetName, map.tileSetTileWidth, map.tileSetTileHeight, count, count, map.picture,
                         map.pictureWidth, map.pictureHeight);
    for (int id = 0; id < count; ++id) out += tileEntry(id, {{"Type", map.tiles[size_t(id)].type}});
    out += " </tileset>\n <objectgroup id=\"1\" name=\"" + map.groupName + "\">\n";
    for (size_t i = 0; i < map.objects.size(); ++i) out += object(int(i + 1), map.objects[i]);
    return out + " </objectgroup>\n</map>\n";
}
