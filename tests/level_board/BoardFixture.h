#pragma once
// Tiny levels for the board-building tests: objects named by piece and cell, written as a level
// document and read back through the level-file reader, then built.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "level/rules/BoardBuilder.h"
#include "level/rules/RandomEngine.h"
#include "tests/support/Harness.h"

struct Placed {
    Placed(std::string pieceName, int column, int rowFromBottom, std::string groupText = "")
        : piece(std::move(pieceName)), col(column), row(rowFromBottom), group(std::move(groupText)) {}
    std::string piece;   // the tile's "Type"
    int col;
    int row;             // 0 = bottom; −1 below the board, rows above it
    std::string group;   // the tile's "Group", for channels
};

struct TinyLevel {
    int columns = 3;
    int rows = 1;
    std::vector<Placed> objects;
    std::vector<ElementType> levelColours = {FishGreen};
    GameTargetType targetType = TargetCollect;
    bool hasPearlTarget = false;
};

class BoardFixture : public HarnessTest {
protected:
    // Builds the level with a generator seeded with `seed`; `metBefore` holds the tutorial keys
    // the player has already seen, and every key asked is recorded in `askedKeys`.
    BuiltBoard build(const TinyLevel& level, uint64_t seed = 1);
    std::string boardText(const TinyLevel& level, uint64_t seed = 1);

    std::set<int> metBefore;
    std::vector<int> askedKeys;
};
