/*
 * Derives limits, score goals and star scores from plain lists of results, with no state between
 * calls. Limits come from the share of runs won by a given point, scores from ranks in a sorted
 * list, rounded down to steps of 50. A result without a value carries its reason instead.
 */
#include "tools/levels/calibrate/FittingRules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kScoreStep = 50;

// The integer division drops the remainder: 1234 gives 1200. Negative scores count as 0.
int roundDown(int score) { return std::max(0, score) / kScoreStep * kScoreStep; }

}  // namespace

double shareWonBy(const std::vector<WinAt>& runs, int limit) {
    if (runs.empty()) return 0;
    const auto won = std::count_if(runs.begin(), runs.end(), [limit](const WinAt& run) { return run.won && run.at <= limit; });
    return static_cast<double>(won) / static_cast<double>(runs.size());
}

Fit fitLimit(const std::vector<WinAt>& runs, const LimitRange& range, double low, double centre, double high) {
    // This test must precede the search, which would accept the lowest limit without a reason
    // however far its share lies above the band.
    if (shareWonBy(runs, range.lowest) > high) return {range.lowest, "too easy"};
    for (int limit = range.lowest; limit <= range.highest; limit += range.step)
        if (shareWonBy(runs, limit) >= centre) return {limit, ""};
    // The last limit the steps really reach: a range of 8 to 60 in steps of 7 ends at 57.
    const int highest = range.lowest + (range.highest - range.lowest) / range.step * range.step;
    if (shareWonBy(runs, highest) >= low) return {highest, ""};
    return {highest, "too hard"};
}

Fit fitScoreGoal(const std::vector<int>& checkScores, double centre) {
    if (checkScores.empty()) return {std::nullopt, "no runs"};
    std::vector<int> sorted = checkScores;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    // The k best runs reach the k-th best score; k is the centre's share, at least one run.
    const auto reaching = std::clamp<long>(std::lround(std::ceil(centre * static_cast<double>(sorted.size()) - 1e-9)), 1,
                                           static_cast<long>(sorted.size()));
    // With 7 runs and a centre of 0.5, 3.5 rounds up to 4, so the 4th best score is the goal
    // before rounding.
    const int goal = roundDown(sorted[static_cast<size_t>(reaching - 1)]);
    if (goal < kScoreStep) return {std::nullopt, "too easy"};
    return {goal, ""};
}

int percentile(std::vector<int> values, double fraction) {
    std::sort(values.begin(), values.end());
    // For 10 values and a fraction of 0.25 the index is 2, the third lowest. The small addend
    // keeps a product just under a whole number from losing a rank.
    const auto index = static_cast<size_t>(std::floor(fraction * static_cast<double>(values.size() - 1) + 1e-9));
    return values[std::min(index, values.size() - 1)];
}

StarFit fitStars(const std::vector<int>& winningScores, std::optional<int> goal) {
    if (winningScores.empty()) return {std::nullopt, "no winner"};
    std::vector<int> stars = {goal ? *goal : roundDown(percentile(winningScores, 0.02)),
                              roundDown(percentile(winningScores, 0.25)), roundDown(percentile(winningScores, 0.55))};
    stars[0] = std::max(stars[0], kScoreStep);
    // Going upwards lets each raise carry on to the next star: 1000, 1000, 1050 becomes 1000,
    // 1050, 1100.
    for (size_t i = 1; i < stars.size(); ++i) stars[i] = std::max(stars[i], stars[i - 1] + kScoreStep);
    return {stars, ""};
}
