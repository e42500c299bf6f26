#include "tests/support/LevelDocument.h"

#include <sstream>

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
    int id = 1;
    for (const LevelPlacement& o : objects) {
        out << "  <object id=\"" << id++ << "\" gid=\"" << o.gid << "\" x=\"" << o.x << "\" y=\"" << o.y
            << "\" width=\"" << tileWidth << "\" height=\"" << tileHeight << "\"/>\n";
    }
    out << " </objectgroup>\n</map>\n";
    return out.str();
}
