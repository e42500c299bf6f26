#pragma once
// The content check over the documents on disk: the file set, each level and training map, the
// chart as a new player meets it, and the map file. `marivell-levels check` prints what this
// finds; the content tests call it too.
#include <functional>
#include <string>

#include "tools/levels/check/ChartRules.h"
#include "tools/levels/check/Violation.h"

struct SetSources {
    std::string levelsDir;    // level_N.tmx and training_N.tmx
    std::string mapFile;      // the map file; "" skips it
    std::string designTable;  // levels.csv, for its "introduces" column; "" skips that rule
};

// Whether the level scene accepts a document (it refuses levels that cannot be played): level
// number N, or training map N when `training`. A null check is skipped.
using LoadCheck = std::function<bool(const std::string& text, int number, bool training)>;

std::string readFileText(const std::string& path);

// Exactly level_1 … level_800 and training_1 … training_22, no other document.
Violations checkFileNames(const std::string& levelsDir);

// Reads levels 1 … 800 in order into a chart, as a fresh player meets them (`isNewElement` is
// the key store they meet kinds in; a null one keeps a store of its own); levels that do not read
// are reported and left out (the chart is then incomplete).
chart_rules::Chart readChart(const std::string& levelsDir, Violations& out, NewElementCheck isNewElement = {});

Violations checkSet(const SetSources& sources, const LoadCheck& loadCheck);
