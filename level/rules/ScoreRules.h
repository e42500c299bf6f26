#pragma once
// The figures of booking a piece that leaves the board and of adding score: the piece's score,
// its training extra, whether it counts toward the goal and by how much, the boss's damage, the
// stars earned and the star bar. Pure over the play state; the scene shows them.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "level/rules/ElementType.h"
#include "level/rules/PieceRecord.h"

// What the booking of one piece reads of the play.
struct ScorePlay {
    GameTargetType targetType = TargetCollect;
    float doubleMultiple = 1.0f;
    float collectMultiple = 1.0f;
    float scoreMultiple = 1.0f;
    float damageMultiple = 1.0f;
    float collectRemainder = 0;
    int comboCount = 0;
    int endState = 0;
    int32_t bossKind = 0;
    bool roleDizzy = false;
    int32_t bossDamage = 0;
    std::vector<ElementType> bossForbidTargets;
    std::set<ElementType> targetKinds;
};

struct PieceBooking {
    float score = 0;
    int limitGrant = 0;          // the (negative) amount for countLimit: −5 moves, −8 seconds
    int lights = 0;              // training lights gained
    bool counts = false;         // toward the goal: a collected count or boss damage
    int collected = 0;           // added to the target's realized count on a collect level
    float collectRemainder = 0;  // the carried fraction afterwards
    int32_t bossDamage = 0;      // the boss's damage afterwards
};

// A whole part taken from a sum, the fraction carried to the next one.
struct Carried {
    int whole = 0;
    float remainder = 0;
};

class ScoreRules {
public:
    static constexpr int32_t kTurtleBoss = 2;
    static constexpr int32_t kStoneBoss = 6;
    static constexpr int kAttackHitFrame = 66;      // the role's attack strikes at this frame
    static constexpr float kCellsPerSecond = 24.0f; // a flying icon's speed
    static constexpr int kBarOfThirdStar = 88;      // the third star sits at 88 % of the bar

    // The combo factor: the clear steps of the move from the second on, else 1.
    static int comboFactor(int comboCount) { return comboCount >= 2 ? comboCount : 1; }
    // doubleMultiple × (m × base) × scoreMultiple × combo factor, in single precision.
    static float pieceScore(const ScorePlay& play, int32_t multiple, int baseScore);
    static Carried carry(float remainder, float points);
    static bool countsTowardGoal(const ScorePlay& play, ElementType kind, bool noTarget);
    static PieceBooking book(const ScorePlay& play, const PieceRecord& piece, int baseScore, bool noTarget);

    // The stars (0, 1, 2) the score reaches that are not yet earned, in order.
    static std::vector<int> starsReached(int currentScore, const std::vector<int>& starScores,
                                         const std::array<bool, 3>& earned);
    // currentScore × 88 / the third star's score (0 without one), at most 100.
    static int barPercent(int currentScore, int thirdStarScore);

    // Seconds from the role's attack frame to its hitting frame; 0 or less flies straight on.
    // No attack (a refused change) flies straight on.
    static float attackDelay(std::optional<int> attackFrame, float frameInterval);
    static float flightSeconds(float distance, float cellSide);
};
