#pragma once
// The calibration's fitting rules, pure over run results: a limit from the moves (or seconds) at
// which seeded runs won, a score level's goal from its end-check scores, and the three star scores
// from the final scores of the won runs.
#include <optional>
#include <string>
#include <vector>

// A run played under a raised limit: whether it won, and at how many moves or seconds.
struct WinAt {
    bool won = false;
    double at = 0;
};

// The limits a level may get: from `lowest` to `highest` in steps of `step`.
struct LimitRange {
    int lowest = 8;
    int highest = 60;
    int step = 1;
};

constexpr LimitRange kMoveLimits{8, 60, 1};
constexpr LimitRange kSecondLimits{30, 300, 5};

// A fitted value, or why there is none ("too hard", "too easy", "no winner").
struct Fit {
    std::optional<int> value;
    std::string reason;
};

struct StarFit {
    std::optional<std::vector<int>> stars;   // s1, s2, s3
    std::string reason;
};

// The share of runs won within `limit` moves or seconds.
double shareWonBy(const std::vector<WinAt>& runs, int limit);
// The smallest limit in range whose share reaches `centre`. Short of it at the highest, that
// limit, and "too hard" when its share stays below `low`; the lowest limit, and "too easy", when
// that one wins more often than `high`: the nearest the range comes to the band.
Fit fitLimit(const std::vector<WinAt>& runs, const LimitRange& range, double low, double centre, double high);
// The end-check score that a share `centre` of the runs reaches, rounded down to a multiple of 50.
Fit fitScoreGoal(const std::vector<int>& checkScores, double centre);
// From the won runs' final scores: the 2nd percentile (nearly every win earns a star), the 25th
// and the 55th (a better than middling win earns all three), or the goal as the first with the
// other two from the winners; each rounded down to a multiple of 50 and at least 50 above the one
// before.
StarFit fitStars(const std::vector<int>& winningScores, std::optional<int> goal = std::nullopt);
// The value at that fraction of the sorted values (nearest rank below); values must not be empty.
int percentile(std::vector<int> values, double fraction);
