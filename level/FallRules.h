#pragma once
// The fall after a clear: finished pieces leave, pieces fall straight down, slide diagonally into
// holes nothing above can fill and pass through channels, and empty top-row cells are refilled.
// One pure function of the board and the generator computes the whole fall: the board after it
// and, for every piece that moved or was made, its list of animation steps.
#include <map>
#include <vector>

#include "level/BoardState.h"
#include "level/RandomEngine.h"
#include "level/RefillRules.h"

// The level data the fall reads.
struct FallContext {
    std::map<int, std::map<ChannelType, int>> channels;   // group → entrance and exit cells
    std::map<int, std::vector<int>> swapBarriers;          // cell → neighbours behind a wall
    RefillTable refill;
    std::vector<int> pearlCreatorColumns;
    TrainingLimits training;
};

enum class FallStepKind {
    Move,      // to `cell` in 1/12 s
    Channel,   // hidden, to `cell` (the exit) in 1/12 s, shown
    Appear,    // a new piece: after `slot` × 1/12 s it grows from nothing in 1/12 s
};

struct FallStep {
    FallStepKind kind = FallStepKind::Move;
    int cell = -1;
    int slot = 0;

    bool operator==(const FallStep&) const = default;
};

// One piece that moved or was made in the fall.
struct FallMover {
    int from = -1;   // its cell before the fall; −1 for a new piece (made at its first cell)
    int to = -1;     // its cell after the fall
    std::vector<FallStep> steps;

    bool operator==(const FallMover&) const = default;
};

struct FallResult {
    BoardState board;               // the board after the fall
    std::vector<int> leaving;       // cells whose finished piece left before the passes
    std::vector<FallMover> movers;  // in the order they first moved or were made
    RefillState refill;
    int passes = 0;
    bool capped = false;            // stopped at the pass cap (only a damaged level gets there)
};

class FallRules {
public:
    // A hedgehog at stage 2, a hermit crab at 3 and a tortoise egg at 2 leave as targets.
    static bool isFinished(const PieceRecord& piece);
    // Whether a piece may move from one cell to another (a neighbour below, a diagonal below, or
    // a channel exit).
    static bool canAutoMoveTo(const BoardState& board, const FallContext& context, int from, int to,
                              bool throughChannel);
    // Whether something can still reach the cell from above (or through its channel).
    static bool isNearbyCanForFull(const BoardState& board, const FallContext& context, int cell);

    static FallResult fall(BoardState board, const FallContext& context, RefillState refill, RandomEngine& random);

private:
    // `asked` marks, by cell index, the cells this query has met.
    static bool isNearbyCanForFull(const BoardState& board, const FallContext& context, int cell,
                                   std::vector<char>& asked);
};
