/*
 * Turns the names found in level files into element kinds and statuses, and gives no value for a
 * name it does not know. One constant array feeds both the lookup map for tiles and the ordered
 * list of names, so the two agree as long as the names in the array stay distinct. Targets and
 * refill entries have smaller tables of their own, because they accept other spellings and need a
 * kind without a status. The tables are function-local statics, built on first use and not changed
 * afterwards.
 */
#include "level/file/PieceNames.h"

#include <unordered_map>

namespace {

// The name points to a string literal, which lets the whole array be a compile-time constant. A
// row gives the kind and the status and leaves the rest of the spec at its default.
struct NamedPiece {
    const char* name;
    ElementSpec spec;
};

// In the order the level tools enumerate them.
constexpr NamedPiece kPieces[] = {
    {"Random", {Random, 0}},
    {"FishRed", {FishRed, 0}},
    {"FishGreen", {FishGreen, 0}},
    {"FishBlue", {FishBlue, 0}},
    {"FishYellow", {FishYellow, 0}},
    {"FishPurple", {FishPurple, 0}},
    {"FishWhite", {FishWhite, 0}},
    {"SadFish", {SadFish, 0}},
    {"ColorfulFish", {ColorfulFish, 0}},
    {"Hedgehog_0", {Hedgehog, 0}},
    {"Hedgehog_1", {Hedgehog, 1}},
    {"Hedgehog_2", {Hedgehog, 2}},
    {"Shark", {Shark, 0}},
    // "IceBlock_0" is the thickest ice: the status counts layers the other way round.
    {"IceBlock_5", {IceBlock, 0}},
    {"IceBlock_4", {IceBlock, 1}},
    {"IceBlock_3", {IceBlock, 2}},
    {"IceBlock_2", {IceBlock, 3}},
    {"IceBlock_1", {IceBlock, 4}},
    {"IceBlock_0", {IceBlock, 5}},
    {"SnowBlock", {SnowBlock, 0}},
    {"HermitCrab_0", {HermitCrab, 0}},
    {"HermitCrab_1", {HermitCrab, 1}},
    {"HermitCrab_2", {HermitCrab, 2}},
    {"ElectricEel", {ElectricEel, 0}},
    {"ElectricEelHouse", {ElectricEelHouse, 0}},
    {"Shell", {Shell, 0}},
    {"CoralSeed", {CoralSeed, 0}},
    {"Coral", {Coral, 0}},
    {"TortoiseEgg_0", {TortoiseEgg, 0}},
    {"TortoiseEgg_1", {TortoiseEgg, 1}},
    {"Numismatics", {Numismatics, 0}},
    {"Snail", {Snail, 0}},
    {"SnailWay", {SnailWay, 0}},
    {"SnailWayBegin", {SnailWayEnds, 0}},
    {"SnailWayEnd", {SnailWayEnds, 1}},
    {"SeaGrass", {SeaGrass, 0}},
    {"SeaGrassStackUp", {SeaGrassStack, OrientationUp}},
    {"SeaGrassStackRight", {SeaGrassStack, OrientationRight}},
    {"SeaGrassStackDown", {SeaGrassStack, OrientationDown}},
    {"SeaGrassStackLeft", {SeaGrassStack, OrientationLeft}},
    {"Dolphin", {Dolphin, 0}},
    {"FireStack", {FireStack, 0}},
    {"Butterfly", {Butterfly, 0}},
    {"BlackPearl", {BlackPearl, 0}},
    {"BlackPearlCollector", {BlackPearlCollector, 0}},
    {"Venom", {Venom, 0}},
    {"Octopus", {Octopus, 0}},
    {"Conveyor_Up", {Conveyor, OrientationUp}},
    {"Conveyor_Right", {Conveyor, OrientationRight}},
    {"Conveyor_Down", {Conveyor, OrientationDown}},
    {"Conveyor_Left", {Conveyor, OrientationLeft}},
    {"ConveyorEnd_Up", {ConveyorEnd, OrientationUp}},
    {"ConveyorEnd_Right", {ConveyorEnd, OrientationRight}},
    {"ConveyorEnd_Down", {ConveyorEnd, OrientationDown}},
    {"ConveyorEnd_Left", {ConveyorEnd, OrientationLeft}},
    {"Channel_In", {Channel, ChannelIn}},
    {"Channel_Out", {Channel, ChannelOut}},
    {"DoorClose", {Door, 0}},
    {"DoorOpen", {Door, 1}},
    {"Jellyfish", {Jellyfish, 0}},
    {"JellyfishPink", {JellyfishPink, 0}},
    {"JellyfishColor", {JellyfishColor, 0}},
    {"Line_Top", {Line, 0}},
    {"Line_Right", {Line, 1}},
    {"Line_Bottom", {Line, 2}},
    {"Line_Left", {Line, 3}},
    {"Reef", {Reef, 0}},
};

using PieceTable = std::unordered_map<std::string, ElementSpec>;

// emplace keeps the first entry of a repeated name, so a second row with the same name would be
// ignored here but still be listed by allPieces.
const PieceTable& pieceTable() {
    static const PieceTable table = [] {
        PieceTable built;
        for (const NamedPiece& piece : kPieces) built.emplace(piece.name, piece.spec);
        return built;
    }();
    return table;
}

using KindTable = std::unordered_map<std::string, ElementType>;

std::optional<ElementType> lookUp(const KindTable& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

}  // namespace

// Matches the full, case-sensitive name: "IceBlock_4" gives IceBlock with status 1, while
// "IceBlock" without a number gives nothing.
std::optional<ElementSpec> PieceNames::piece(const std::string& name) {
    const auto found = pieceTable().find(name);
    if (found == pieceTable().end()) return std::nullopt;
    return found->second;
}

// Walks the array and not the map, because an unordered map has no order to rely on. The returned
// reference stays valid until the program ends.
const std::vector<std::string>& PieceNames::allPieces() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> listed;
        for (const NamedPiece& piece : kPieces) listed.emplace_back(piece.name);
        return listed;
    }();
    return names;
}

// Targets name a kind as a whole, so "IceBlock" is found here but "IceBlock_0" is not.
std::optional<ElementType> PieceNames::target(const std::string& name) {
    static const KindTable table = {
        {"FishRed", FishRed},         {"FishGreen", FishGreen},     {"FishBlue", FishBlue},
        {"FishYellow", FishYellow},   {"FishPurple", FishPurple},   {"FishWhite", FishWhite},
        {"Hedgehog", Hedgehog},       {"Shark", Shark},             {"IceBlock", IceBlock},
        {"HermitCrab", HermitCrab},   {"ElectricEel", ElectricEel}, {"TortoiseEgg", TortoiseEgg},
        {"Numismatics", Numismatics}, {"Snail", Snail},             {"BlackPearl", BlackPearl},
        {"Venom", Venom},             {"Jellyfish", Jellyfish},
    };
    return lookUp(table, name);
}

// The spelling differs from that of targets: "Hedgehog_0" is accepted, "Hedgehog" and "Hedgehog_1"
// are not.
std::optional<ElementType> PieceNames::refill(const std::string& name) {
    static const KindTable table = {
        {"FishRed", FishRed},       {"FishGreen", FishGreen},       {"FishBlue", FishBlue},
        {"FishYellow", FishYellow}, {"FishPurple", FishPurple},     {"FishWhite", FishWhite},
        {"SadFish", SadFish},       {"ColorfulFish", ColorfulFish}, {"Hedgehog_0", Hedgehog},
        {"CoralSeed", CoralSeed},   {"Numismatics", Numismatics},
    };
    return lookUp(table, name);
}

// Builds each valid name and compares whole strings instead of parsing the number, so "Boss_7"
// gives 6, while "Boss_0", "Boss_07" and "Boss_13" give nothing.
std::optional<int> PieceNames::bossKind(const std::string& name) {
    for (int kind = 0; kind < 12; ++kind) {
        if (name == "Boss_" + std::to_string(kind + 1)) return kind;
    }
    return std::nullopt;
}
