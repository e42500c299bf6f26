/*
 * Turns rows of letters and a property list into the text of a level document: defaults first,
 * then the caller's properties over them, then one object for each known letter.
 */
#include "tests/level_turn/TurnLevels.h"

#include <algorithm>

#include "tests/support/LevelDocument.h"

namespace turn_levels {

std::string level(const std::vector<std::string>& rows, const Properties& properties) {
    static const std::string kLetters = "RGBYPW";
    LevelDocument doc;
    doc.rows = static_cast<int>(rows.size());
    // The first row sets the width, so the other rows should be as long.
    doc.columns = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    doc.properties = {{"Limit", "20"}, {"Element", "FishRed,FishGreen,FishBlue,FishYellow"},
                      {"Score", "100,200,300"}, {"Target", "FishRed:50"}};
    for (const auto& [name, value] : properties) {
        auto same = [&name](const auto& p) { return p.first == name; };
        // Dropping the old entry first keeps one entry a name, and an empty value removes the
        // property altogether.
        std::erase_if(doc.properties, same);
        if (!value.empty()) doc.properties.push_back({name, value});
    }
    doc.tiles = {LevelTile("FishRed"), LevelTile("FishGreen"), LevelTile("FishBlue"),
                 LevelTile("FishYellow"), LevelTile("FishPurple"), LevelTile("FishWhite")};
    for (int row = 0; row < doc.rows; ++row) {
        for (int col = 0; col < doc.columns; ++col) {
            // The letters stand in the order of doc.tiles, whose numbers start at 1: B is found at
            // 2 and becomes tile 3, FishBlue.
            const size_t gid = kLetters.find(rows[row][col]);
            if (gid == std::string::npos) continue;
            doc.objects.push_back({static_cast<int>(gid) + 1, col * 80.0, (row + 1) * 80.0});
        }
    }
    return doc.text();
}

}  // namespace turn_levels
