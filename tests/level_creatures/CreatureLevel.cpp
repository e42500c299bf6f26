/*
 * Builds the text of a small level, with `below` appended after doc.rows has been taken from
 * `rows`, so that line is placed without counting as a board row.
 */
#include "tests/level_creatures/CreatureLevel.h"

#include "tests/support/LevelDocument.h"

std::string creatureLevel(const std::vector<std::string>& rows, const std::string& below, const std::string& target, int limit) {
    LevelDocument doc;
    doc.properties = {{"Limit", std::to_string(limit)}, {"Target", target}, {"Element", "FishRed,FishGreen,FishBlue"},
                      {"Score", "100,200,300"}};
    doc.rows = static_cast<int>(rows.size());
    std::vector<std::string> lines = rows;
    lines.push_back(below);
    doc.placeRows(lines);
    return doc.text();
}
