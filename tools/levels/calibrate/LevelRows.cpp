/*
 * Parses the design table into typed level rows and formats star scores back into a cell. One bad
 * row rejects the whole table, so callers never work on part of it. The rows are sorted only after
 * all are read, because whether a level follows a boss depends on its neighbour in level order.
 */
#include "tools/levels/calibrate/LevelRows.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::optional<int> integer(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test, since the parse would end at once on the terminator and look
    // like a 0. The upper bound also turns away numbers too long for the parse, which come back as
    // the largest long.
    if (text.empty() || *end != '\0' || value < 0 || value > 100000000) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<std::vector<LevelRow>> readLevelRows(const DesignTable& table, std::string* error) {
    std::vector<LevelRow> rows;
    for (size_t i = 0; i < table.size(); ++i) {
        LevelRow row;
        // Kept because the sort below separates a row's position from its place in the table.
        row.row = i;
        const std::optional<int> level = integer(table.cell(i, "level"));
        const std::optional<int> limit = integer(table.cell(i, "limit"));
        row.kind = table.cell(i, "kind");
        row.goal = table.cell(i, "goal");
        bool good = level && *level >= 1 && limit && (row.kind == "step" || row.kind == "time" || row.kind == "boss");
        for (const std::string& star : splitList(table.cell(i, "stars"))) {
            const std::optional<int> score = integer(star);
            good = good && score;
            if (score) row.stars.push_back(*score);
        }
        // The message counts rows from 1 with the header as the first, so index 0 is reported as
        // row 2.
        if (!good || row.stars.size() != 3) {
            *error = "levels.csv row " + std::to_string(i + 2) + ": a bad level, kind, limit or stars cell";
            return std::nullopt;
        }
        row.level = *level;
        row.limit = *limit;
        for (const std::string& item : splitList(table.cell(i, "auto"))) {
            row.autoLimit = row.autoLimit || item == "limit";
            row.autoStars = row.autoStars || item == "stars";
        }
        row.place = {row.level, row.kind, !table.cell(i, "introduces").empty(), false};
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end(), [](const LevelRow& a, const LevelRow& b) { return a.level < b.level; });
    // The first level has none before it and keeps false.
    for (size_t i = 1; i < rows.size(); ++i) rows[i].place.afterBoss = rows[i - 1].kind == "boss";
    return rows;
}

std::string starsCell(const std::vector<int>& stars) {
    std::string cell;
    for (const int star : stars) cell += (cell.empty() ? "" : ";") + std::to_string(star);
    return cell;
}
