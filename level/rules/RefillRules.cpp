/*
 * Decides what a new piece is and which training mark it carries. Both weighted draws share
 * drawFrom, while pearls come from the column and the counts in RefillState rather than from
 * chance. That state outlives a single call, so the same one has to be passed for each cell of a
 * fall. The order of the random draws matters too: an added or skipped draw changes all later ones
 * for the same seed.
 */
#include "level/rules/RefillRules.h"

#include <algorithm>
#include <cmath>

#include "level/rules/PieceKinds.h"

namespace {

bool boardCarries(const BoardState& board, TrainingElementExtra mark) {
    return std::any_of(board.cells.begin(), board.cells.end(), [mark](const BoardCell& cell) {
        return cell.exists && cell.mainPiece && cell.mainPiece->trainingExtra == mark;
    });
}

// The move or time mark due now, ExtraNone while enough is left.
TrainingElementExtra dueExtra(const TrainingLimits& limits) {
    if (limits.limitType == LimitTime) {
        // Part seconds round up: with a limit of 60, 47.5 elapsed leaves 13 and gives no mark,
        // while 48 leaves 12 and does.
        const float left = std::ceil(static_cast<float>(limits.limitValue) - limits.elapsedTime);
        return left <= RefillRules::kTimeMarkSecondsLeft ? ExtraTime : ExtraNone;
    }
    return limits.limitValue - limits.movesUsed <= RefillRules::kStepMarkMovesLeft ? ExtraStep : ExtraNone;
}

// Over the first `count` weights, in place: a refill draws on every new piece.
std::optional<size_t> drawFrom(const double* weights, size_t count, RandomEngine& random) {
    double total = 0;
    for (size_t index = 0; index < count; ++index)
        if (weights[index] > 0) total += weights[index];
    if (!(total > 0)) return std::nullopt;
    // With weights 2, 0, 3 the total is 5: a pick below 2 gives index 0, and a pick from 2 up
    // gives index 2.
    const double pick = random.canonical() * total;
    double reached = 0;
    // Follows positive weights only, so the fallback can't return an entry that must not be drawn.
    size_t last = 0;
    for (size_t index = 0; index < count; ++index) {
        if (!(weights[index] > 0)) continue;
        reached += weights[index];
        last = index;
        if (pick < reached) return index;
    }
    // Rounding can leave the pick at the very top of the sum.
    return last;
}

}  // namespace

std::optional<size_t> RefillRules::drawIndex(const std::vector<double>& weights, RandomEngine& random) {
    return drawFrom(weights.data(), weights.size(), random);
}

std::optional<PieceRecord> RefillRules::drawPiece(const RefillTable& table, RandomEngine& random) {
    // Lists of unequal length are read only as far as the shorter one.
    const size_t count = std::min(table.refillTypes.size(), table.refillWeights.size());
    const std::optional<size_t> drawn = drawFrom(table.refillWeights.data(), count, random);
    if (!drawn) return std::nullopt;
    const ElementType kind = table.refillTypes[*drawn];
    PieceRecord piece;
    piece.kind = kind;
    if (kind == SadFish || kind == ColorfulFish) {
        if (table.levelColours.empty()) return std::nullopt;
        const int colour = random.uniformInt(0, static_cast<int>(table.levelColours.size()) - 1);
        piece.kind = table.levelColours[colour];
        piece.status = kind == SadFish ? Sad : Colorful;
    }
    return piece;
}

std::optional<PieceRecord> RefillRules::pearlFor(int col, const std::vector<int>& creatorColumns, RefillState& state) {
    // A new pearl waits until the previous one has left the board and been taken off the count.
    if (state.blackPearlsOnBoard >= 1) return std::nullopt;
    if (std::find(creatorColumns.begin(), creatorColumns.end(), col) == creatorColumns.end()) return std::nullopt;
    // With several creator columns the pearls take turns between them.
    if (col == state.lastPearlColumn && creatorColumns.size() > 1) return std::nullopt;
    // Counted before the piece is placed, so a caller must place each pearl it receives.
    ++state.blackPearlsOnBoard;
    state.lastPearlColumn = col;
    PieceRecord pearl;
    pearl.kind = BlackPearl;
    return pearl;
}

TrainingElementExtra RefillRules::trainingMark(const BoardState& board, const TrainingLimits& limits,
                                               RefillState& state, RandomEngine& random) {
    if (!limits.training) return ExtraNone;
    // Light marks are drawn first and have no cap; they don't use up the fall's decision.
    if (random.canonical() < kLightChance) return ExtraLight;
    if (state.extraDecidedThisFall || state.trainingExtrasGiven >= kMaxTrainingExtras) return ExtraNone;
    const TrainingElementExtra due = dueExtra(limits);
    if (due == ExtraNone) return ExtraNone;
    if (boardCarries(board, due)) {
        // A mark of this kind still on the board closes the decision for the whole fall, whereas a
        // failed chance below leaves it open for the next fish.
        state.extraDecidedThisFall = true;
        return ExtraNone;
    }
    if (random.canonical() >= kExtraChance) return ExtraNone;
    ++state.trainingExtrasGiven;
    state.extraDecidedThisFall = true;
    return due;
}
