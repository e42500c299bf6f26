#pragma once
// The piece names that level tiles carry in their "Type" property, and the names the map
// properties use for targets, refill entries and bosses.
#include <optional>
#include <string>
#include <vector>

#include "level/rules/ElementType.h"

class PieceNames {
public:
    // Names a pearl creator column one row above the board; it makes no piece.
    static constexpr const char* kPearlCreator = "BlackPearlCreator";
    static constexpr const char* kPearlCollector = "BlackPearlCollector";

    // Kind and status of a tile's piece name (tag 0); nothing for names outside the table,
    // the pearl creator included.
    static std::optional<ElementSpec> piece(const std::string& name);
    // Every name piece() knows, in a fixed order (the pearl creator is not among them).
    static const std::vector<std::string>& allPieces();
    // The kinds a "Target" entry may name ("FishRed", "Hedgehog", "IceBlock", ...).
    static std::optional<ElementType> target(const std::string& name);
    // The kinds an "Element" refill entry may name ("FishRed", "SadFish", "Hedgehog_0", ...).
    static std::optional<ElementType> refill(const std::string& name);
    // "Boss_1" ... "Boss_12" give the boss kinds 0 ... 11.
    static std::optional<int> bossKind(const std::string& name);
};
