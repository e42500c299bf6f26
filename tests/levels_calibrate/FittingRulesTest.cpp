// The calibration's fitting rules as tables: limits from the moves or seconds of the wins, a
// score level's goal, and star scores from the winners.
#include <gtest/gtest.h>

#include "tools/levels/calibrate/FittingRules.h"

namespace {

// Runs won at these moves (or seconds), then `lost` runs not won at all.
std::vector<WinAt> wins(const std::vector<double>& at, int lost = 0) {
    std::vector<WinAt> runs;
    for (const double value : at) runs.push_back({true, value});
    // A lost run carries a value too, 150, which must never count as a win by that move; it only
    // makes the total larger.
    for (int i = 0; i < lost; ++i) runs.push_back({false, 150});
    return runs;
}

TEST(FitLimit, Table) {
    const struct {
        const char* name;
        std::vector<WinAt> runs;
        LimitRange range;
        // The limit is the first step at which the share of runs won reaches the centre; low and
        // high decide whether a reason is given.
        double low, centre, high;
        std::optional<int> limit;
        const char* reason;
    } cases[] = {
        {"all won early", wins({3, 4, 5, 6}), kMoveLimits, 0.7, 0.8, 0.9, 8, "too easy"},
        {"all won early, a band to 100 %", wins({3, 4, 5, 6}), kMoveLimits, 0.9, 0.95, 1.0, 8, ""},
        {"none won", wins({}, 10), kMoveLimits, 0.2, 0.3, 0.4, 60, "too hard"},
        {"the share reached exactly at a step", wins({10, 12, 12, 20}, 1), kMoveLimits, 0.5, 0.6, 0.7, 12, ""},
        {"the highest limit", wins({60, 61, 62}, 1), kMoveLimits, 0.2, 0.25, 0.3, 60, ""},
        {"short of the centre at the highest, still in band", wins({59, 70}, 2), kMoveLimits, 0.2, 0.3, 0.4, 60, ""},
        {"short of the band at the highest", wins({59, 70}, 4), kMoveLimits, 0.2, 0.3, 0.4, 60, "too hard"},
        {"the lowest limit", wins({8, 8, 30}, 1), kMoveLimits, 0.3, 0.5, 0.7, 8, ""},
        {"seconds in steps of 5", wins({31, 36, 41, 44}), kSecondLimits, 0.4, 0.5, 0.6, 40, ""},
        {"seconds: a win at a step", wins({30, 35, 45, 45}), kSecondLimits, 0.65, 0.75, 0.85, 45, ""},
        {"seconds: the highest", wins({300, 301}, 2), kSecondLimits, 0.2, 0.25, 0.3, 300, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With 10, 12, 12, 20 and one loss, 12 moves win 3 of 5 runs, exactly the centre of 0.6.
        // If no step reaches the centre, the highest limit is taken: 1 of 4 is still in a band
        // from 0.2, 1 of 6 is "too hard".
        const Fit fit = fitLimit(c.runs, c.range, c.low, c.centre, c.high);
        EXPECT_EQ(fit.value, c.limit);
        // A limit comes with its reason, so the value is set even then. A jump over the band
        // between two steps gives no reason: 45 seconds win all four runs where 40 win two.
        EXPECT_EQ(fit.reason, c.reason);
    }
    EXPECT_DOUBLE_EQ(shareWonBy(wins({10, 12, 12, 20}, 1), 12), 0.6);
    // No runs give a share of 0 and no division by zero.
    EXPECT_DOUBLE_EQ(shareWonBy({}, 12), 0);
}

TEST(FitScoreGoal, Table) {
    const std::vector<int> scores = {1000, 4020, 2990, 5000, 3210, 1500, 2000, 4700, 3900, 2500};
    // Goals are rounded down to steps of 50, so the run that sets the goal still reaches it.
    EXPECT_EQ(fitScoreGoal(scores, 0.5).value, 3200) << "five of ten reach 3210, rounded down";
    // 0.55 of ten runs is 5.5, taken up to the sixth best, 2990, which rounds down to 2950.
    EXPECT_EQ(fitScoreGoal(scores, 0.55).value, 2950) << "a share between runs takes the next run";
    EXPECT_EQ(fitScoreGoal(scores, 1.0).value, 1000);
    EXPECT_EQ(fitScoreGoal(scores, 0.0).value, 5000) << "at least the best run";
    EXPECT_EQ(fitScoreGoal({}, 0.5).reason, "no runs");
    // The better run of 30 rounds down to 0, which is no goal to play for.
    EXPECT_EQ(fitScoreGoal({20, 30}, 0.5).reason, "too easy");
}

TEST(FitStars, Table) {
    std::vector<int> scores;
    // Twenty-one scores in equal steps put the 25th and 55th percentiles on entries 5 and 11:
    // 1550, and 2210 rounded to 2200.
    for (int i = 0; i < 21; ++i) scores.push_back(1000 + 110 * i);   // 1000 … 3200
    const StarFit fit = fitStars(scores);
    EXPECT_EQ(fit.stars, (std::vector<int>{1000, 1550, 2200})) << "2nd, 25th and 55th percentiles rounded down";

    EXPECT_EQ(fitStars({4321}).stars, (std::vector<int>{4300, 4350, 4400})) << "one winner: ascending by 50";
    // All three percentiles round to 2000, so the second and third are pushed up by 50 each to
    // keep the stars ascending.
    EXPECT_EQ(fitStars({2000, 2010, 2020, 2040}).stars, (std::vector<int>{2000, 2050, 2100}));
    EXPECT_EQ(fitStars({10, 20}).stars, (std::vector<int>{50, 100, 150})) << "no star score below 50";
    const StarFit none = fitStars({});
    EXPECT_FALSE(none.stars);
    EXPECT_EQ(none.reason, "no winner");

    // The goal replaces the first star. The percentiles 1550 and 2200 lie below it, so the other
    // two follow it in steps of 50.
    EXPECT_EQ(fitStars(scores, 2500).stars, (std::vector<int>{2500, 2550, 2600})) << "a score level keeps its goal";
    // The input is not sorted, so the percentile must order it first: the middle of 1, 3, 5 is 3.
    EXPECT_EQ(percentile({5, 1, 3}, 0.5), 3);
}

}  // namespace
