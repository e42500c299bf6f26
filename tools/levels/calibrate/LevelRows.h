#pragma once
// The design table's level rows as the calibration and the report read them.
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/DesignTable.h"
#include "tools/levels/calibrate/Bands.h"

struct LevelRow {
    size_t row = 0;   // the row's index in the table
    int level = 0;
    std::string kind;   // step, time or boss
    std::string goal;   // collect, score or boss
    int limit = 0;
    std::vector<int> stars;
    bool autoLimit = false;
    bool autoStars = false;
    LevelPlace place;
};

// Every row of the level table in level order; nothing, with the row named, on a bad row.
std::optional<std::vector<LevelRow>> readLevelRows(const DesignTable& table, std::string* error);
// "s1;s2;s3".
std::string starsCell(const std::vector<int>& stars);
