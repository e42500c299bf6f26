/*
 * Turns rows of piece names into the text of a level document. A name gets its tile number the
 * first time it turns up, and each piece becomes an object placed by its row and column.
 */
#include "tests/level_props/PropsLevel.h"

#include <map>
#include <sstream>

#include "tests/support/LevelDocument.h"

std::string propsLevel(const std::vector<std::string>& rows,
                       const std::vector<std::pair<std::string, std::string>>& extra) {
    LevelDocument doc;
    doc.properties = {{"Limit", "20"}, {"Target", "FishYellow:50"}, {"Element", "FishYellow,FishPurple,FishWhite"},
                      {"Score", "100,200,300"}};
    // The extras are appended and replace nothing, so a name listed above would stand twice.
    doc.properties.insert(doc.properties.end(), extra.begin(), extra.end());
    doc.rows = static_cast<int>(rows.size());
    std::map<std::string, int> gids;
    for (size_t row = 0; row < rows.size(); ++row) {
        std::istringstream tokens(rows[row]);
        int col = 0;
        for (std::string token; tokens >> token; ++col) {
            std::istringstream names(token);
            for (std::string name; std::getline(names, name, '+');) {
                if (name == ".") continue;
                // The size is taken before the insertion, so numbers run 1, 2, 3 in step with the
                // tiles added below. A repeated name keeps its first number.
                const auto [at, added] = gids.try_emplace(name, static_cast<int>(gids.size()) + 1);
                if (added) doc.tiles.emplace_back(name);
                doc.objects.push_back({at->second, col * 80.0, (row + 1) * 80.0});
            }
        }
        // The last row's length is what remains, so the rows should be equally long.
        doc.columns = col;
    }
    return doc.text();
}
