/*
 * Works out how the rest of a limit is paid out in bonus time. The remaining moves or seconds
 * become a number of flights, convert shares these among the candidate fish, and flights without a
 * fish are the surplus that excessScore prices. Nothing is stored between calls; the caller passes
 * the results on.
 */
#include "level/rules/BonusTimeRules.h"

#include <algorithm>
#include <cmath>

#include "level/rules/PieceKinds.h"

namespace {

bool isSpecial(int32_t status) { return status == LineH || status == LineV || status == Starfish || status == Bomb; }

// The callers read mainPiece without a test of their own once this has returned true.
bool holdsFish(const BoardCell& cell) { return cell.exists && cell.mainPiece && PieceKinds::isFish(cell.mainPiece->kind); }

}  // namespace

std::vector<int> BonusTimeRules::specialCells(const BoardState& board) {
    std::vector<int> cells;
    for (const BoardCell& cell : board.cells)
        if (holdsFish(cell) && isSpecial(cell.mainPiece->status)) cells.push_back(cell.index);
    return cells;
}

bool BonusTimeRules::limitLeft(const LimitState& limit) {
    return limit.limitType == LimitTime ? limit.elapsedTime < static_cast<float>(limit.limitValue)
                                        : limit.limitValue > limit.movesUsed;
}

bool BonusTimeRules::bannerPlays(const LimitState& limit, const BoardState& board) {
    return limitLeft(limit) || !specialCells(board).empty();
}

int BonusTimeRules::flightsLeft(const LimitState& limit) {
    if (!limitLeft(limit)) return 0;
    if (limit.limitType != LimitTime) return limit.limitValue - limit.movesUsed;
    const float seconds = static_cast<float>(limit.limitValue) - limit.elapsedTime;
    // A begun unit counts whole: 5 seconds left are 2.5 units and give 3 flights.
    return std::max(1, static_cast<int>(std::ceil(seconds / kSecondsPerFlight)));
}

bool BonusTimeRules::isCandidate(const BoardCell& cell) {
    if (!holdsFish(cell)) return false;
    const int32_t status = cell.mainPiece->status;
    return status == Normal || status == Sad || status == Colorful;
}

BonusConversion BonusTimeRules::convert(int flights, std::vector<int> candidates, RandomEngine& random) {
    BonusConversion conversion;
    const int count = static_cast<int>(candidates.size());
    // With 5 flights and 3 candidates the surplus is 2 and all three fish are used; with 2 flights
    // it is 0 and the first two after the shuffle are kept.
    conversion.surplus = std::max(0, flights - count);
    random.shuffle(candidates);
    candidates.resize(static_cast<size_t>(std::clamp(flights, 0, count)));
    conversion.cells = std::move(candidates);
    return conversion;
}

int32_t BonusTimeRules::flightStatus(RandomEngine& random) {
    static constexpr int32_t kStatuses[] = {LineH, LineV, Bomb};
    return kStatuses[random.uniformInt(0, 2)];
}

float BonusTimeRules::limitSpent(GameLimitType limitType, int flights) {
    // Time is spent in whole units, so 3 flights cost 6 seconds even when only 5 were left.
    return static_cast<float>(limitType == LimitTime ? kSecondsPerFlight * flights : flights);
}

float BonusTimeRules::excessScore(int columns, int rows, int surplus, float doubleMultiple, float scoreMultiple) {
    // The longer side sets the price: on a 9 × 7 board a surplus of 2 gives 9 × 2 × 20 = 360
    // before the multiples.
    return static_cast<float>(std::max(columns, rows) * surplus) * kExcessScore * doubleMultiple * scoreMultiple;
}
