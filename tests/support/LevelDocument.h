#pragma once
// Small hand-built level documents for the level tests.
#include <string>
#include <utility>
#include <vector>

struct LevelTile {
    LevelTile(std::string typeName, std::string groupText = "")
        : type(std::move(typeName)), group(std::move(groupText)) {}
    std::string type;    // the "Type" tile property; "" leaves it out
    std::string group;   // the "Group" tile property; "" leaves it out
};

struct LevelPlacement {
    int gid = 1;
    double x = 0;
    double y = 0;
};

struct LevelDocument {
    int columns = 3;
    int rows = 3;
    int tileWidth = 80;
    int tileHeight = 80;
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<LevelTile> tiles;            // gid 1, 2, ...
    std::vector<LevelPlacement> objects;     // in the "Elements" group

    // Places rows of level-file piece names, top row first, one token per cell: "." places
    // nothing, "FishRed+IceBlock_5" stacks objects. Row `rows` lies one row under the board.
    // Sets `columns` from the first row; `rows` is the caller's.
    void placeRows(const std::vector<std::string>& lines);

    std::string text() const;
};
