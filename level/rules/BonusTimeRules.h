#pragma once
// Bonus time without drawing: whether the banner plays, which specials fire, what is left of the
// limit and how it turns into new specials or straight score. The scene flies and lands them.
#include <vector>

#include "level/rules/BoardState.h"
#include "level/rules/LimitRules.h"
#include "level/rules/RandomEngine.h"

// One conversion of what is left of the limit.
struct BonusConversion {
    int surplus = 0;          // moves (or two-second units) beyond the candidates: paid as score
    std::vector<int> cells;   // the fish that become specials, in flight order

    bool operator==(const BonusConversion&) const = default;
};

class BonusTimeRules {
public:
    static constexpr int kSecondsPerFlight = 2;
    static constexpr float kFlightScore = 100;
    static constexpr float kExcessScore = 20;

    // Colour fish that are specials (lines, starfish, bombs), in index order.
    static std::vector<int> specialCells(const BoardState& board);
    // Moves or seconds are left.
    static bool limitLeft(const LimitState& limit);
    // The banner opens bonus time when something is left to convert or to fire.
    static bool bannerPlays(const LimitState& limit, const BoardState& board);
    // The flights the rest of the limit is worth: the moves left, or one per two seconds begun
    // (at least one); 0 once nothing is left.
    static int flightsLeft(const LimitState& limit);
    // A colour fish that is plain, sad or colourful; whether the player could move it is the
    // caller's test.
    static bool isCandidate(const BoardCell& cell);
    // `flights` over the candidates in index order: the surplus and the shuffled first cells.
    static BonusConversion convert(int flights, std::vector<int> candidates, RandomEngine& random);
    // What one flight's landing makes of its fish: line across, line down or bomb.
    static int32_t flightStatus(RandomEngine& random);
    // The limit spent by a flight, or by the surplus of s.
    static float limitSpent(GameLimitType limitType, int flights);
    static float excessScore(int columns, int rows, int surplus, float doubleMultiple, float scoreMultiple);
};
