#pragma once
// The placement rules of a design row's "pieces" cell: scattered pieces on the board's plain
// cells, drawn from the row's seed alone so that every run and machine places them alike.
#include <cstdint>
#include <string>

#include "tools/levels/DesignBoard.h"

// A small generator of its own: the standard library's distributions differ between libraries.
class PlacementRandom {
public:
    explicit PlacementRandom(uint64_t seed) : state_(seed) {}
    uint64_t next();
    // 0 … bound − 1; bound > 0.
    size_t below(size_t bound) { return size_t(next() % bound); }

private:
    uint64_t state_;
};

// Applies `rules`, a ";"-list of "TOKEN:COUNT" or "TOKEN:COUNT:LOW-HIGH" (rows LOW … HIGH, 0 at the
// bottom). TOKEN is a cell token; each of the COUNT copies takes a plain cell (one holding only a
// Random piece): a token with a filling piece replaces it, overlays go on top of it, and a 2 × 2
// piece takes four plain cells with the copy's cell at their bottom left. A pearl token only
// takes cells over the collector columns. Whole mechanisms: "conveyor:LINE:DIRECTION" a belt over
// a full line (LINE is rowN or colN, DIRECTION right, left, up or down), "snail:LINE" a snail way
// with its snail at the line's first cell, "col:N" pearl collectors below N columns that run
// unbroken from the top row to the bottom row, "crt:N" creators above N of the collector columns, and "channel:N" channels
// from the lowest cell above a gap in a column to the highest cell below it. "mirror" makes every
// later copy and column come in pairs mirrored across the middle column where both are free.
bool applyPlacement(DesignBoard& board, const std::string& rules, uint64_t seed, std::string* error);
