#pragma once
// The calibration's steps over run results: which runs each pass needs, the values fitted from
// them, and their writing into the design table's `auto` cells.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/DesignTable.h"
#include "tools/levels/calibrate/Bands.h"
#include "tools/levels/calibrate/FittingRules.h"
#include "tools/levels/calibrate/LevelRows.h"
#include "tools/levels/calibrate/SimRunner.h"

// The raised limits of the limit pass: the highest limit a level may get. A run won at move m is
// the same play under any limit of at least m, and no share is read beyond the range, so a run
// that has not won by then need not play on.
constexpr int kMoveCap = kMoveLimits.highest;
constexpr int kSecondCap = kSecondLimits.highest;
// Time levels are played by a slower player than moves levels: the clock runs while one thinks.
constexpr float kTimeThink = 4;

struct LevelFit {
    int level = 0;
    std::optional<int> limit;                // a new limit
    std::optional<std::vector<int>> stars;   // new star scores (s1 is a score level's goal)
    std::string reason;                      // why a value could not be fitted; "" when all were
};

// The first pass: collect and boss levels whose limit is automatic under the raised limit, score
// levels whose goal is automatic under their own.
std::vector<SimTask> firstPassTasks(const std::vector<LevelRow>& rows);
// Limits and score goals from the first pass's runs.
std::map<int, LevelFit> fitFirstPass(const std::vector<LevelRow>& rows, const std::vector<RunRecord>& runs,
                                     const BandSettings& bands);
// The second pass: every level whose stars are automatic, under the limits it now has (time
// levels with the slower player).
std::vector<SimTask> secondPassTasks(const std::vector<LevelRow>& rows);
// Star scores from the second pass's won runs, kept in `fits`, also for a level whose limit did
// not fit its band; a score level keeps its goal.
void fitSecondPass(const std::vector<LevelRow>& rows, const std::vector<RunRecord>& runs, std::map<int, LevelFit>* fits);
// Writes the fitted values into the rows' cells that their `auto` cell allows, and nothing else.
bool writeFits(const std::vector<LevelRow>& rows, const std::map<int, LevelFit>& fits, DesignTable* table,
               std::string* error);
