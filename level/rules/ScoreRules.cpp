/*
 * Turns one cleared piece into score, goal progress, boss damage or training gains, and works out
 * the stars, bar and timings shown with them. The play is only read: book returns the new
 * remainder and damage total, and the caller has to store both before booking the next piece, or
 * fractions and damage are lost.
 */
#include <algorithm>
#include <cmath>

#include "level/rules/ScoreRules.h"
#include "level/rules/TrainingElementExtra.h"

float ScoreRules::pieceScore(const ScorePlay& play, int32_t multiple, int baseScore) {
    // A multiple of 0 counts once: base 15 gives 15 points, and with a multiple of 1 it gives 30.
    const int32_t points = (multiple + 1) * baseScore;
    return play.doubleMultiple * static_cast<float>(points) * play.scoreMultiple *
           static_cast<float>(comboFactor(play.comboCount));
}

Carried ScoreRules::carry(float remainder, float points) {
    const float sum = remainder + points;
    // Keeps the remainder from 0 up to below 1: 0.5 carried plus 1.25 gives 1 whole and 0.75 left.
    const float whole = std::floor(sum);
    return {static_cast<int>(whole), sum - whole};
}

bool ScoreRules::countsTowardGoal(const ScorePlay& play, ElementType kind, bool noTarget) {
    if (noTarget || play.endState >= 2 || !play.targetKinds.count(kind)) return false;
    // The forbidden list matters only against the turtle boss; on other levels it is ignored.
    const std::vector<ElementType>& forbidden = play.bossForbidTargets;
    return !(play.targetType == TargetBoss && play.bossKind == kTurtleBoss &&
             std::find(forbidden.begin(), forbidden.end(), kind) != forbidden.end());
}

PieceBooking ScoreRules::book(const ScorePlay& play, const PieceRecord& piece, int baseScore, bool noTarget) {
    PieceBooking booking;
    booking.score = pieceScore(play, piece.multiple, baseScore);
    // Copied first, so a piece that doesn't count hands both values back unchanged.
    booking.collectRemainder = play.collectRemainder;
    booking.bossDamage = play.bossDamage;
    const float m = static_cast<float>(piece.multiple + 1);
    const float collected = play.doubleMultiple * m * play.collectMultiple;

    // Training games leave before the goal test, so their pieces score but never count toward a
    // target.
    if (play.targetType == TargetTraining) {
        switch (piece.trainingExtra) {
        case ExtraTime: booking.limitGrant = -8; break;
        case ExtraStep: booking.limitGrant = -5; break;
        case ExtraLight: {
            const Carried lights = carry(play.collectRemainder, collected);
            booking.lights = lights.whole;
            booking.collectRemainder = lights.remainder;
            break;
        }
        default: break;
        }
        return booking;
    }

    if (!countsTowardGoal(play, piece.kind, noTarget)) return booking;
    booking.counts = true;
    const Carried count = carry(play.collectRemainder, collected);
    booking.collectRemainder = count.remainder;
    if (play.targetType == TargetBoss) {
        const float k = play.roleDizzy && play.bossKind == kStoneBoss ? 0.5f : 1.0f;
        // This is the new running total, not the hit alone: with all factors at 1, a dizzy stone
        // boss at 200 goes to 250. The cast drops any fraction.
        booking.bossDamage = static_cast<int32_t>(play.doubleMultiple * m * play.damageMultiple * 100.0f * k +
                                                  static_cast<float>(play.bossDamage));
    } else {
        booking.collected = count.whole;
    }
    return booking;
}

std::vector<int> ScoreRules::starsReached(int currentScore, const std::vector<int>& starScores,
                                          const std::array<bool, 3>& earned) {
    std::vector<int> stars;
    // Fewer than three star scores are allowed, and one jump in score can reach several stars at
    // once.
    for (int star = 0; star < 3 && star < static_cast<int>(starScores.size()); ++star)
        if (!earned[star] && currentScore >= starScores[star]) stars.push_back(star);
    return stars;
}

int ScoreRules::barPercent(int currentScore, int thirdStarScore) {
    if (thirdStarScore == 0) return 0;
    // In 64 bits: the product passes 2^31 near 24.4 million points.
    const int64_t percent = static_cast<int64_t>(currentScore) * kBarOfThirdStar / thirdStarScore;
    // Capped while still in 64 bits, so narrowing to int can't overflow at high scores.
    return static_cast<int>(std::min<int64_t>(percent, 100));
}

float ScoreRules::attackDelay(std::optional<int> attackFrame, float frameInterval) {
    if (!attackFrame) return 0;
    return static_cast<float>(kAttackHitFrame - *attackFrame) * frameInterval;
}

// Distance and cell side share one unit: 300 over cells of 100 is a flight of 3 cells.
float ScoreRules::flightSeconds(float distance, float cellSide) { return distance / cellSide / kCellsPerSecond; }
