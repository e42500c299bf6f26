#pragma once
// What an empty top-row cell is refilled with: a black pearl from a creator column, else a piece
// drawn from the level's refill table, and in a training game the marks a new fish may carry.
// Every draw comes from the level's generator, so a seed gives the same refill everywhere.
#include <optional>
#include <vector>

#include "level/rules/BoardState.h"
#include "level/rules/RandomEngine.h"
#include "level/rules/RefillTable.h"
#include "level/rules/TrainingElementExtra.h"

// The pearl and training bookkeeping a refill reads and updates.
struct RefillState {
    int blackPearlsOnBoard = 0;
    int lastPearlColumn = -1;
    int trainingExtrasGiven = 0;
    bool extraDecidedThisFall = false;   // a move or time mark was decided in this fall

    bool operator==(const RefillState&) const = default;
};

// When a training game may hand out move or time marks.
struct TrainingLimits {
    bool training = false;
    GameLimitType limitType = LimitMove;
    int limitValue = 0;
    int movesUsed = 0;
    float elapsedTime = 0;
};

class RefillRules {
public:
    static constexpr double kLightChance = 0.05;
    static constexpr double kExtraChance = 0.1;
    static constexpr int kMaxTrainingExtras = 3;
    static constexpr int kStepMarkMovesLeft = 8;
    static constexpr int kTimeMarkSecondsLeft = 12;

    // An index picked with probability proportional to its weight (a pick by cumulative weight on
    // one canonical draw); none when no weight is positive. Nothing is drawn then.
    static std::optional<size_t> drawIndex(const std::vector<double>& weights, RandomEngine& random);
    // A piece drawn from the table: sad and colourful fish take a uniform colour of the level;
    // none when nothing can be drawn.
    static std::optional<PieceRecord> drawPiece(const RefillTable& table, RandomEngine& random);
    // A black pearl for this column, when one is due there; the state counts it.
    static std::optional<PieceRecord> pearlFor(int col, const std::vector<int>& creatorColumns, RefillState& state);
    // The training mark of a new plain colour fish (ExtraNone when it gets none); `board` is the
    // board as the fall has made it so far.
    static TrainingElementExtra trainingMark(const BoardState& board, const TrainingLimits& limits,
                                             RefillState& state, RandomEngine& random);
};
