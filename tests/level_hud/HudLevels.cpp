#include "tests/level_hud/HudLevels.h"

#include "tests/support/LevelDocument.h"

namespace hud_levels {

std::string level(Properties goal, int butterflyCell) {
    LevelDocument doc;
    doc.properties = {{"Limit", "10"}, {"Element", "FishRed,FishGreen,FishBlue"}, {"Score", "100,200,300"}};
    for (auto& p : goal) doc.properties.push_back(std::move(p));
    doc.tiles = {LevelTile("Random"), LevelTile("Butterfly")};
    for (int cell = 0; cell < 9; ++cell) {
        const int row = cell / 3, col = cell % 3;
        doc.objects.push_back({cell == butterflyCell ? 2 : 1, col * 80.0, (3 - row) * 80.0});
    }
    return doc.text();
}

}  // namespace hud_levels
