#pragma once
// The master tileset every level document carries: one tile per piece name of the level format,
// the four channel pairs with their "Group", and the pearl creator. A gid means the same piece in
// every document. Each tile also has its token in the board language of the design folder.
#include <optional>
#include <string>
#include <vector>

struct CatalogTile {
    std::string name;    // the tile's "Type"
    int group = 0;       // 1-4 for channel ends, else 0
    std::string token;   // its token in a board text
};

class PieceCatalog {
public:
    static constexpr int kChannelGroups = 4;

    // The tiles in gid order (gid = position + 1).
    static const std::vector<CatalogTile>& tiles();
    static std::optional<int> gidOfToken(const std::string& token);
    static std::optional<int> gidOf(const std::string& name, int group = 0);
    static const CatalogTile& tile(int gid) { return tiles()[size_t(gid - 1)]; }
};
