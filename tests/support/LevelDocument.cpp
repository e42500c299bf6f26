/*
 * Turns a text grid into tiles and placed objects, then writes them out as a TMX map. The position
 * in `tiles` ties the two together: entry i is written as tile id i and referred to as gid i + 1,
 * so reordering the list after placing objects would change what they are.
 */
#include "tests/support/LevelDocument.h"

#include <map>
#include <sstream>

void LevelDocument::placeRows(const std::vector<std::string>& lines) {
    std::map<std::string, int> gids;
    for (size_t id = 0; id < tiles.size(); ++id) gids.emplace(tiles[id].type, static_cast<int>(id) + 1);
    for (size_t row = 0; row < lines.size(); ++row) {
        std::istringstream cells(lines[row]);
        int col = 0;
        for (std::string cell; cells >> cell; ++col) {
            std::istringstream names(cell);
            for (std::string name; std::getline(names, name, '+');) {
                if (name == ".") continue;
                // A name not seen before gets the next gid and is appended to `tiles` in the same
                // step: after two tiles of different types, the third gets gid 3 and tile id 2.
                auto [at, added] = gids.try_emplace(name, static_cast<int>(gids.size()) + 1);
                if (added) tiles.emplace_back(name);
                // Tile objects in TMX are placed by their bottom-left corner with y pointing down,
                // hence row + 1: with 80-point tiles, column 2 of row 0 is at x 160, y 80.
                objects.push_back({at->second, col * static_cast<double>(tileWidth), (row + 1.0) * tileHeight});
            }
        }
        if (row == 0) columns = col;
    }
}

std::string LevelDocument::text() const {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.2\" orientation=\"orthogonal\" width=\"" << columns << "\" height=\"" << rows
        << "\" tilewidth=\"" << tileWidth << "\" tileheight=\"" << tileHeight << "\">\n <properties>\n";
    for (const auto& [name, value] : properties) {
        out << "  <property name=\"" << name << "\" value=\"" << value << "\"/>\n";
    }
    out << " </properties>\n <tileset firstgid=\"1\" name=\"elements\" tilewidth=\"" << tileWidth
        << "\" tileheight=\"" << tileHeight << "\">\n";
    for (size_t id = 0; id < tiles.size(); ++id) {
        out << "  <tile id=\"" << id << "\"><properties>";
        if (!tiles[id].type.empty()) out << "<property name=\"Type\" value=\"" << tiles[id].type << "\"/>";
        if (!tiles[id].group.empty()) out << "<property name=\"Group\" value=\"" << tiles[id].group << "\"/>";
        out << "</properties></tile>\n";
    }
    out << " </tileset>\n <objectgroup name=\"Elements\">\n";
    // Object ids count from 1 in placement order and are separate from gids, which repeat when a
    // piece does.
    int id = 1;
    for (const LevelPlacement& o : objects) {
        out << "  <object id=\"" << id++ << "\" gid=\"" << o.gid << "\" x=\"" << o.x << "\" y=\"" << o.y
            << "\" width=\"" << tileWidth << "\" height=\"" << tileHeight << "\"/>\n";
    }
    out << " </objectgroup>\n</map>\n";
    return out.str();
}
