#pragma once
// A board as the design folder describes it: which cells exist and the pieces stacked on each, in
// the gids of the master tileset, plus the pearl creator columns above the board and the collector
// columns below it.
#include <map>
#include <optional>
#include <string>
#include <vector>

struct DesignBoard {
    int columns = 0;
    int rows = 0;
    // Index row × columns + column, row 0 at the bottom. A hole is no cell.
    std::vector<bool> present;
    // Each cell's gids in file order. A 2 × 2 piece stands in its bottom-left cell; the other three
    // cells it covers are present with empty stacks.
    std::vector<std::vector<int>> stacks;
    std::vector<int> creatorColumns;     // ascending
    std::vector<int> collectorColumns;   // ascending

    static DesignBoard sized(int columns, int rows);
    int index(int column, int row) const { return row * columns + column; }
};

// Reads a literal board: one line of tokens per row, top row first, tokens apart by blanks, pieces
// of one cell joined by '+'. "-" is a hole, "=" a cell a 2 × 2 piece covers. The optional lines
// "above: ..." and "below: ..." give one token per column for the creators ("crt") and the
// collectors ("col"), "-" for none. Blank lines and lines starting with "#" are skipped.
std::optional<DesignBoard> parseBoardText(const std::string& text, std::string* error);

// Reads shapes.txt: "[name]" lines, each followed by its mask rows, top row first, "#" a cell and
// "-" a hole. Every cell of a shape holds a Random piece.
std::optional<std::map<std::string, DesignBoard>> parseShapes(const std::string& text, std::string* error);

// The gids of one cell token ("r+i5"); nothing when a piece token is unknown.
std::optional<std::vector<int>> parseCellToken(const std::string& token);
