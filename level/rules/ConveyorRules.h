#pragma once
// The conveyors carrying their pieces one cell along: every cell of a line takes the piece of the
// cell before it, with its ice and seagrass; the line's last cell feeds its first.
#include <vector>

#include "level/rules/BoardState.h"

struct ConveyorMove {
    int from = 0;
    int to = 0;
    bool wraps = false;           // from the line's end to its start: hidden on the way
    bool piece = false;           // the cell's piece moves
    std::vector<int> overlays;    // indices into the overlays of `from` that move, in order

    bool operator==(const ConveyorMove&) const = default;
};

class ConveyorRules {
public:
    // The moves of every line, each line from its end back to its start; cells with nothing to
    // carry give none.
    static std::vector<ConveyorMove> moves(const BoardState& board, const std::vector<std::vector<int>>& lines);
    // The board after the moves (taken from `moves` on that board).
    static BoardState applied(const BoardState& board, const std::vector<ConveyorMove>& moves);
    // Ice and seagrass ride along with the piece; the belt and the other tiles stay.
    static bool rides(ElementType kind) { return kind == IceBlock || kind == SeaGrass; }
};
