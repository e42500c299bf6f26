/*
 * Turns simulated runs into new limits and star scores and puts them into the design table. Each
 * pass has a function that picks the levels to play and one that fits values from their runs, and
 * the run records link the two by level number. The second pass works on the map the first one
 * filled: it reads a score level's fitted goal from there, so it must come after it. Writing comes
 * last and touches the cells whose value changed and whose row allows it.
 */
#include "tools/levels/calibrate/Calibration.h"

#include <algorithm>

namespace {

constexpr int kStarGap = 50;

// The two tests split on the goal, so the first pass fits a score goal or a limit for a row, never
// both. A score level marked only for its limit gets neither.
bool fitsGoal(const LevelRow& row) { return row.goal == "score" && row.autoStars; }
bool fitsLimit(const LevelRow& row) { return row.goal != "score" && row.autoLimit; }

// The pointers refer into `runs`, so the map is good only while that vector lives and stays
// unchanged.
std::map<int, std::vector<const RunRecord*>> byLevel(const std::vector<RunRecord>& runs) {
    std::map<int, std::vector<const RunRecord*>> levels;
    for (const RunRecord& run : runs)
        if (!run.training) levels[run.level].push_back(&run);
    return levels;
}

}  // namespace

std::vector<SimTask> firstPassTasks(const std::vector<LevelRow>& rows) {
    // A limit of 0 keeps the one in the level's document, which is what the two as-written tasks
    // rely on. Step and boss levels share the moves tasks.
    SimTask moves{{}, 0, kMoveCap, 0}, seconds{{}, 0, kSecondCap, kTimeThink}, asWritten, timedAsWritten{{}, 0, 0, kTimeThink};
    for (const LevelRow& row : rows) {
        const bool time = row.kind == "time";
        if (fitsLimit(row)) (time ? seconds : moves).levels.push_back(row.level);
        else if (fitsGoal(row)) (time ? timedAsWritten : asWritten).levels.push_back(row.level);
    }
    std::vector<SimTask> tasks;
    for (const SimTask& task : {moves, seconds, asWritten, timedAsWritten})
        if (!task.levels.empty()) tasks.push_back(task);
    return tasks;
}

std::map<int, LevelFit> fitFirstPass(const std::vector<LevelRow>& rows, const std::vector<RunRecord>& runs,
                                     const BandSettings& bands) {
    const auto levels = byLevel(runs);
    std::map<int, LevelFit> fits;
    for (const LevelRow& row : rows) {
        if (!fitsLimit(row) && !fitsGoal(row)) continue;
        const auto found = levels.find(row.level);
        // A named empty vector gives both arms of the choice below the same type, so `played`
        // binds to the stored list without a copy.
        const std::vector<const RunRecord*> none;
        const std::vector<const RunRecord*>& played = found == levels.end() ? none : found->second;
        const Band band = bandOf(bands, row.place);
        LevelFit fit{row.level, std::nullopt, std::nullopt, ""};
        Fit value;
        if (fitsLimit(row)) {
            std::vector<WinAt> wins;
            for (const RunRecord* run : played) wins.push_back({run->end == "won", row.kind == "time" ? run->seconds : run->moves});
            value = fitLimit(wins, row.kind == "time" ? kSecondLimits : kMoveLimits, band.low, band.centre(), band.high);
            // The limit is kept even when the reason says "too easy" or "too hard"; it is then the
            // end of the range nearest the band.
            fit.limit = value.value;
        } else {
            std::vector<int> scores;
            for (const RunRecord* run : played) scores.push_back(run->checkScore);
            value = fitScoreGoal(scores, band.centre());
            // The written stars above the new goal stay ascending until the second pass fits them.
            if (value.value) {
                // With a goal of 1200 and written stars 1000, 1100 and 3000, the second becomes
                // 1250 and the third stays 3000.
                const int second = std::max(row.stars[1], *value.value + kStarGap);
                fit.stars = std::vector<int>{*value.value, second, std::max(row.stars[2], second + kStarGap)};
            }
        }
        fit.reason = value.reason;
        fits[row.level] = fit;
    }
    return fits;
}

std::vector<SimTask> secondPassTasks(const std::vector<LevelRow>& rows) {
    // No limit is passed here, so a fitted limit counts in this pass only once it is in the
    // documents being played.
    SimTask moves, seconds{{}, 0, 0, kTimeThink};
    for (const LevelRow& row : rows)
        if (row.autoStars) (row.kind == "time" ? seconds : moves).levels.push_back(row.level);
    std::vector<SimTask> tasks;
    for (const SimTask& task : {moves, seconds})
        if (!task.levels.empty()) tasks.push_back(task);
    return tasks;
}

void fitSecondPass(const std::vector<LevelRow>& rows, const std::vector<RunRecord>& runs, std::map<int, LevelFit>* fits) {
    const auto levels = byLevel(runs);
    for (const LevelRow& row : rows) {
        if (!row.autoStars) continue;
        // This adds an entry for a level the first pass did not fit, hence the level number set
        // next.
        LevelFit& fit = (*fits)[row.level];
        fit.level = row.level;
        // A score level without a fitted goal keeps its stars: its goal is the first of them.
        if (row.goal == "score" && !fit.stars) continue;
        std::optional<int> goal;
        if (row.goal == "score") goal = (*fit.stars)[0];
        std::vector<int> winning;
        const auto found = levels.find(row.level);
        if (found != levels.end())
            for (const RunRecord* run : found->second)
                if (run->end == "won") winning.push_back(run->finalScore);
        const StarFit stars = fitStars(winning, goal);
        if (stars.stars) fit.stars = stars.stars;
        else {
            // Without a winner the provisional stars go too, a score level's goal among them, so
            // the table keeps its written stars.
            fit.stars.reset();
            if (fit.reason.empty()) fit.reason = stars.reason;
        }
    }
}

bool writeFits(const std::vector<LevelRow>& rows, const std::map<int, LevelFit>& fits, DesignTable* table,
               std::string* error) {
    // `row.row` is the index in the table, which can differ from the position in `rows`. On a
    // failure the cells replaced before it stay replaced in `table`.
    for (const LevelRow& row : rows) {
        const auto found = fits.find(row.level);
        if (found == fits.end()) continue;
        const LevelFit& fit = found->second;
        if (fit.limit && row.autoLimit && *fit.limit != row.limit &&
            !table->replaceCell(row.row, "limit", std::to_string(*fit.limit), error))
            return false;
        if (fit.stars && row.autoStars && *fit.stars != row.stars &&
            !table->replaceCell(row.row, "stars", starsCell(*fit.stars), error))
            return false;
    }
    return true;
}
