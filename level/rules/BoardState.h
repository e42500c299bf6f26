#pragma once
// The board as the rules see it: which cells exist and the rule record of every piece and overlay,
// with no sprites. Rules are pure functions over this; the scene derives it from its pieces.
#include <optional>
#include <string>
#include <vector>

#include "level/rules/ElementType.h"
#include "level/rules/PieceRecord.h"

struct BoardCell {
    bool exists = false;   // part of the board (the level places something there)
    int index = 0;         // row × columns + col
    int row = 0;           // 0 = bottom row
    int col = 0;           // 0 = left column
    std::optional<PieceRecord> mainPiece;   // none = empty
    std::vector<PieceRecord> overlays;      // in level-file order

    bool operator==(const BoardCell&) const = default;
};

struct BoardState {
    int columns = 0;
    int rows = 0;
    std::vector<BoardCell> cells;   // columns × rows, in index order

    // A grid of that size with every cell's place filled in, none existing yet. Negative sizes
    // give an empty grid.
    static BoardState sized(int columns, int rows);

    bool onGrid(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < columns; }
    bool onGrid(int index) const { return index >= 0 && index < static_cast<int>(cells.size()); }
    // row × columns + col, or −1 off the grid.
    int indexOf(int row, int col) const { return onGrid(row, col) ? row * columns + col : -1; }
    // A cell on the grid that belongs to the board.
    bool exists(int index) const { return onGrid(index) && cells[index].exists; }

    // The neighbour on one side (up = one row higher), or −1 off the grid; walls and missing
    // cells are the caller's concern.
    int neighbour(int index, GEOrientation side) const;
    // The eight surrounding cells on the grid, in the order bottom-left, bottom, bottom-right,
    // right, top-right, top, top-left, left.
    std::vector<int> surrounding(int index) const;

    bool operator==(const BoardState&) const = default;
};

// A legible text form of a board, one line per row, top row first, one token per cell separated
// by blanks:
//
//   .                  no cell (not part of the board)
//   _                  an existing cell without a main piece
//   R G B Y P W        the six colour fish (FishRed … FishWhite); ? is Random
//   Shark IceBlock …   every other kind by its ElementType name; a kind without a name by its number
//
// A piece may carry, in this order: ":status", "*multiple", "^trainingExtra", "#tag" (each only
// when not 0), and last "~" when it is a 2 × 2 quarter that has lost its cover. Overlays follow the main piece (or "_") after "+", in file order. Examples:
//
//   R:5            a sad red fish
//   B:1*2          a blue line fish (LineH) with multiple 2
//   Y^1            a yellow fish carrying the training light
//   _+IceBlock:2   an empty cell under thin ice
//   G+SnailWay+Line:3
//   IceBlock:4+Channel:1#2
//   Dolphin:3~     the bottom-left quarter of a dolphin, uncovered
//
//   const auto board = BoardText::parse(R"(
//       . R    G
//       B R:5  _+IceBlock:2
//   )");
//
// Blank lines around the grid are ignored; every row must have the same number of tokens. Ids
// are not written; parse numbers the pieces 1, 2, … in cell order (each main piece before its
// overlays).
class BoardText {
public:
    // Nothing (with the reason in *error when given) for text that is no board.
    static std::optional<BoardState> parse(const std::string& text, std::string* error = nullptr);
    // Tokens separated by one blank, rows by "\n", no trailing newline.
    static std::string format(const BoardState& board);

    // One piece's token ("R:5", "IceBlock:2") and its reading; the scene's text uses them too.
    static std::string formatPiece(const PieceRecord& piece);
    static std::optional<PieceRecord> parsePiece(const std::string& token);
};
