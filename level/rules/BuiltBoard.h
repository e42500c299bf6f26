#pragma once
// What the board building makes of a level: every piece to create with where it goes, and the
// lists the rules walk later. Plain data; the scene turns the specs into pieces.
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "level/rules/BoardState.h"
#include "level/rules/ElementType.h"
#include "level/rules/PieceRecord.h"

// The node a piece is added to.
enum class BoardLayer {
    Under,       // overlays beneath the pieces, and the whole 2 × 2 pieces
    Piece,       // the pieces
    Over,        // walls, doors, channels, seagrass, conveyor ends
    BoardArea,   // the pearl collectors, below the bottom row
};

struct PieceSpec {
    PieceRecord record;        // id 0: the scene hands out ids
    engine::Vec2 position;     // in the board layers (collectors: see BuiltBoard::pearlCollectors)
    BoardLayer layer = BoardLayer::Piece;
    int depth = 0;             // local z-order in its layer
    bool visible = true;       // conveyors show only where a conveyor line runs
    bool toggled = false;      // plays its triggered animation once after creation (conveyor frame)

    bool operator==(const PieceSpec&) const = default;
};

struct BuiltCell {
    bool exists = false;
    int index = 0;
    int row = 0;   // 0 = bottom
    int col = 0;
    engine::Vec2 position;                // the cell's centre in the board layers
    std::optional<PieceSpec> mainPiece;   // for a 2 × 2 piece, the cell's quarter
    std::vector<PieceSpec> overlays;      // in file order
};

struct BigPiece {
    PieceSpec piece;            // the whole piece, at the corner its four cells share
    std::array<int, 4> cells;   // top-left, top-right, bottom-left, bottom-right

    bool operator==(const BigPiece&) const = default;
};

struct BuiltBoard {
    int columns = 0;
    int rows = 0;
    std::vector<BuiltCell> cells;   // columns × rows, in index order

    std::vector<BigPiece> bigPieces;
    std::vector<int> eelHouseCells;                // houses without an eel in them
    std::vector<std::vector<int>> snailWays;       // begin cell first; one cell when no end is reached
    std::vector<std::vector<int>> conveyorLines;   // from the start cell to the end tile
    std::vector<int> pearlCreatorColumns;          // one entry per column
    std::vector<int> pearlCollectorColumns;
    // One collector per entry of pearlCollectorColumns, 30 points below the bottom edge of its
    // column; the position is in board-layer coordinates, for the board area the layers sit in.
    std::vector<PieceSpec> pearlCollectors;
    std::map<int32_t, std::map<int32_t, int>> channels;   // channel group → ChannelType → cell
    std::map<int, std::vector<int>> swapBarriers;          // cell → the neighbours its walls block
    std::optional<int> piranhaCell;   // the butterfly that brought the level's one piranha
    int blackPearlsOnBoard = 0;       // counted only when the targets ask for black pearls
    int lastPearlColumn = -1;
    std::vector<int> trainingLightCells;   // colour fish that carry the training light
    // Kinds the player meets for the first time, in file order, for the tutorials at the start.
    std::vector<ElementSpec> newElements;
    // Some cell needed a random colour and the level lists none; that cell was left empty. Such
    // a level cannot be played.
    bool colourMissing = false;

    // The rule records of the cells (ids 0), as the rules would read the board at the start.
    BoardState state() const;
};
