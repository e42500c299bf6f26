/*
 * Builds one fixed list of tiles and answers lookups in it by token or by name and group. A tile's
 * position gives its gid, so the order in which buildTiles adds entries is part of the document
 * format: inserting one in the middle renumbers those after it. The list is made on the first call
 * to tiles() and shared from then on.
 */
#include "tools/levels/PieceCatalog.h"

#include <map>

#include "level/file/PieceNames.h"

namespace {

// Board-language tokens: short, lower case, no '+' (which stacks pieces in a cell).
const std::map<std::string, std::string>& tokens() {
    // Keys are piece names as PieceNames spells them. Tokens must differ from each other, because
    // a lookup by token stops at the first tile that matches.
    static const std::map<std::string, std::string> table = {
        {"Random", "."},
        {"FishRed", "r"}, {"FishGreen", "g"}, {"FishBlue", "b"},
        {"FishYellow", "y"}, {"FishPurple", "p"}, {"FishWhite", "w"},
        {"SadFish", "sad"}, {"ColorfulFish", "cf"},
        {"Hedgehog_0", "h0"}, {"Hedgehog_1", "h1"}, {"Hedgehog_2", "h2"},
        {"Shark", "sk"},
        {"IceBlock_5", "i5"}, {"IceBlock_4", "i4"}, {"IceBlock_3", "i3"},
        {"IceBlock_2", "i2"}, {"IceBlock_1", "i1"}, {"IceBlock_0", "i0"},
        {"SnowBlock", "sn"},
        {"HermitCrab_0", "hc0"}, {"HermitCrab_1", "hc1"}, {"HermitCrab_2", "hc2"},
        {"ElectricEel", "ee"}, {"ElectricEelHouse", "eh"},
        {"Shell", "sh"}, {"CoralSeed", "cs"}, {"Coral", "co"},
        {"TortoiseEgg_0", "te0"}, {"TortoiseEgg_1", "te1"},
        {"Numismatics", "nu"},
        {"Snail", "sl"}, {"SnailWay", "sw"}, {"SnailWayBegin", "swb"}, {"SnailWayEnd", "swe"},
        {"SeaGrass", "sg"},
        {"SeaGrassStackUp", "gu"}, {"SeaGrassStackRight", "gr"},
        {"SeaGrassStackDown", "gd"}, {"SeaGrassStackLeft", "gl"},
        {"Dolphin", "dl"}, {"FireStack", "fs"}, {"Butterfly", "bf"},
        {"BlackPearl", "bp"}, {"BlackPearlCollector", "col"}, {"BlackPearlCreator", "crt"},
        {"Venom", "ve"}, {"Octopus", "oc"},
        {"Conveyor_Up", "cu"}, {"Conveyor_Right", "cr"}, {"Conveyor_Down", "cd"}, {"Conveyor_Left", "cl"},
        {"ConveyorEnd_Up", "eu"}, {"ConveyorEnd_Right", "er"},
        {"ConveyorEnd_Down", "ed"}, {"ConveyorEnd_Left", "el"},
        {"DoorClose", "dc"}, {"DoorOpen", "do"},
        {"Jellyfish", "jf"}, {"JellyfishPink", "jp"}, {"JellyfishColor", "jc"},
        {"Line_Top", "lt"}, {"Line_Right", "lr"}, {"Line_Bottom", "lb"}, {"Line_Left", "ll"},
        {"Reef", "rf"},
    };
    return table;
}

// A piece without a short form is written by its full name, so a name missing from the table still
// has a token.
std::string tokenOf(const std::string& name) {
    const auto found = tokens().find(name);
    return found == tokens().end() ? name : found->second;
}

std::vector<CatalogTile> buildTiles() {
    std::vector<CatalogTile> tiles;
    for (const std::string& name : PieceNames::allPieces()) {
        // A channel end needs a tile for each group, so both names are left out here and added by
        // the loop below.
        if (name == "Channel_In" || name == "Channel_Out") continue;
        tiles.push_back({name, 0, tokenOf(name)});
    }
    // Entrance and exit alternate: in1, out1, in2, out2 and so on up to kChannelGroups.
    for (int group = 1; group <= PieceCatalog::kChannelGroups; ++group) {
        tiles.push_back({"Channel_In", group, "in" + std::to_string(group)});
        tiles.push_back({"Channel_Out", group, "out" + std::to_string(group)});
    }
    tiles.push_back({PieceNames::kPearlCreator, 0, tokenOf(PieceNames::kPearlCreator)});
    return tiles;
}

}  // namespace

// Callers may hold on to the reference, since the list is not changed after it is built.
const std::vector<CatalogTile>& PieceCatalog::tiles() {
    static const std::vector<CatalogTile> all = buildTiles();
    return all;
}

std::optional<int> PieceCatalog::gidOfToken(const std::string& token) {
    const std::vector<CatalogTile>& all = tiles();
    // Index 0 is gid 1, which leaves 0 free to mean no tile, as in TMX.
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].token == token) return int(i + 1);
    }
    return std::nullopt;
}

// Both parts must match, so "Channel_In" with the default group 0 finds nothing; a channel end has
// to be asked for with its group.
std::optional<int> PieceCatalog::gidOf(const std::string& name, int group) {
    const std::vector<CatalogTile>& all = tiles();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].name == name && all[i].group == group) return int(i + 1);
    }
    return std::nullopt;
}
