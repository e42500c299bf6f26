#include "tests/level_effects/EffectLevel.h"

#include <map>
#include <sstream>

#include "tests/support/LevelDocument.h"

std::string effectLevel(const std::vector<std::string>& rows) {
    LevelDocument doc;
    doc.properties = {{"Limit", "20"}, {"Target", "FishRed:50"}, {"Element", "FishRed,FishGreen,FishBlue"},
                      {"Score", "100,200,300"}};
    doc.rows = static_cast<int>(rows.size());
    std::map<std::string, int> gids;
    for (size_t row = 0; row < rows.size(); ++row) {
        std::istringstream cells(rows[row]);
        int col = 0;
        for (std::string cell; cells >> cell; ++col) {
            std::istringstream names(cell);
            for (std::string name; std::getline(names, name, '+');) {
                if (name == ".") continue;
                auto [at, added] = gids.try_emplace(name, static_cast<int>(gids.size()) + 1);
                if (added) doc.tiles.emplace_back(name);
                doc.objects.push_back({at->second, col * 80.0, (row + 1) * 80.0});
            }
        }
        doc.columns = col;
    }
    return doc.text();
}
