#pragma once
// Which kinds fill a cell and which decorate it: the board building and the rules ask the same
// question, so it is answered once here.
#include <cstdint>

#include "level/rules/ElementType.h"

class PieceKinds {
public:
    // The six colour fish.
    static constexpr bool isFish(ElementType kind) { return kind >= FishRed && kind <= FishWhite; }

    // Kinds whose level object fills a cell rather than decorating it. Ice is not among them: it
    // fills a cell only when thick (fillsCell).
    static constexpr bool isMain(ElementType kind) {
        switch (kind) {
        case Random: case FishRed: case FishGreen: case FishBlue: case FishYellow: case FishPurple:
        case FishWhite: case SadFish: case ColorfulFish: case Hedgehog: case Shark: case HermitCrab:
        case ElectricEel: case Shell: case CoralSeed: case TortoiseEgg: case Numismatics: case Snail:
        case SeaGrassStack: case Dolphin: case FireStack: case Butterfly: case BlackPearl: case Venom:
        case Octopus: case Jellyfish: case JellyfishPink: case JellyfishColor: case Reef:
            return true;
        default:
            return false;
        }
    }

    // The 2 × 2 pieces, whose quarters (statuses 1-4) cover four cells until the whole piece shows.
    static constexpr bool isBigPiece(ElementType kind) { return kind == Dolphin || kind == FireStack; }

    // Thick ice (status 3 and up) stands in the cell like a piece; thinner ice lies over one.
    static constexpr int32_t kThickIce = 3;
    static constexpr bool fillsCell(ElementType kind, int32_t status) {
        return isMain(kind) || (kind == IceBlock && status >= kThickIce);
    }
};
