// Where each kind of piece goes, and which kinds have a tutorial.
#include "level/rules/BoardBuilder.h"
#include "level/rules/PieceKinds.h"

void BoardBuilder::placeMain(PieceSpec& spec) {
    spec.layer = BoardLayer::Piece;
    // Eels stand above the pieces around them, which their light reaches over.
    spec.depth = spec.record.kind == ElectricEel ? 2 : 0;
}

void BoardBuilder::placeOverlay(PieceSpec& spec) {
    switch (spec.record.kind) {
    case SeaGrass: case ConveyorEnd: case Channel: case Door: case Line:
        spec.layer = BoardLayer::Over;
        spec.depth = 0;
        return;
    default:
        break;
    }
    spec.layer = BoardLayer::Under;
    switch (spec.record.kind) {
    case IceBlock: spec.depth = 1; break;
    case ElectricEelHouse: case SnailWay: case Conveyor: spec.depth = -2; break;
    case SnailWayEnds: spec.depth = 2; break;
    case Coral: spec.depth = -1; break;
    default: spec.depth = 0; break;
    }
}

int BoardBuilder::newElementKey(const ElementSpec& spec) {
    if (spec.type == Random || spec.type == SnailWayEnds || spec.type == ConveyorEnd) return 0;
    const int key = spec.type * 100;
    if (spec.type != IceBlock) return key;
    // Thin and thick ice each have their own tutorial.
    return key | (spec.status >= PieceKinds::kThickIce ? 5 : 2);
}
