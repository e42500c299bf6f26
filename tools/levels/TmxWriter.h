#pragma once
// Writes tile maps as the Tiled editor saves them: level documents with the master tileset inline
// and the map file with its slots tileset. Numbers are written as integers, never through a locale.
#include <string>
#include <utility>
#include <vector>

#include "tools/levels/DesignBoard.h"

using MapProperties = std::vector<std::pair<std::string, std::string>>;   // in file order

class TmxWriter {
public:
    static constexpr int kCellSide = 84;
    static constexpr int kTilesetColumns = 8;
    static constexpr const char* kPiecesPicture = "pieces.png";

    // A level document or training map: the properties, the master tileset and the "Elements"
    // group, cell by cell in ascending index, then the 2 × 2 pieces, creators and collectors.
    static std::string levelDocument(const DesignBoard& board, const MapProperties& properties);

    // One tile object of a map's object group.
    struct TileObject {
        std::string name;
        int gid = 0;
        int x = 0;
        int y = 0;   // the bottom edge, as Tiled stores tile objects
        int width = 0;
        int height = 0;
    };
    struct Tile {
        std::string type;
    };
    struct ObjectMap {
        int width = 0, height = 0, tileWidth = 0, tileHeight = 0;
        std::string tilesetName, picture;
        int pictureWidth = 0, pictureHeight = 0, tileSetTileWidth = 0, tileSetTileHeight = 0;
        std::vector<Tile> tiles;
        std::string groupName;
        std::vector<TileObject> objects;
    };
    static std::string objectMap(const ObjectMap& map);
};
