#pragma once
// Turning a level's "Elements" objects into the board: which cells exist, the piece and overlays
// of each, the random start colours, the eels' paralysis, training lights, the 2 × 2 pieces and
// the lists the rules walk. Pure: the scene makes the pieces from the result.
#include <functional>
#include <vector>

#include "level/rules/BuiltBoard.h"
#include "level/rules/ElementType.h"
#include "level/rules/LevelObject.h"

class RandomEngine;

struct BoardLevel {
    std::vector<LevelObject> objects;   // LevelObjects::read, in file order
    int columns = 0;
    int rows = 0;
    std::vector<ElementType> levelColours;   // random cells draw from these
    GameTargetType targetType = TargetCollect;
    bool hasPearlTarget = false;             // file pearls count only then
    float cellSide = 84;
};

// Asked with a kind's tutorial key (kind × 100; ice 1302 thin, 1301 thick): true the first time
// the player meets it, and the kind then goes to the new-element list.
using NewElementCheck = std::function<bool(int key)>;

class BoardBuilder {
public:
    // Larger boards are no level: the board area holds 9 × 9, and a damaged size must not make
    // millions of cells. The building makes no board beyond this.
    static constexpr int kMaxSide = 16;
    static constexpr double kTrainingLightChance = 0.05;
    static constexpr float kCollectorDrop = 30;   // collectors sit this far below the bottom edge

    // Cells are built in ascending index, so one seed gives the same colours and lights. A board
    // size outside 1 … kMaxSide gives an empty board.
    static BuiltBoard build(const BoardLevel& level, RandomEngine& random, const NewElementCheck& isNewElement);

    // Where a piece of a kind goes: a main piece, an overlay, or a whole 2 × 2 piece.
    static void placeMain(PieceSpec& spec);
    static void placeOverlay(PieceSpec& spec);

    // The tutorial key of a kind, or 0 for objects that have no tutorial.
    static int newElementKey(const ElementSpec& spec);
};
