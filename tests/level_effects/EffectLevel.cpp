/*
 * Turns rows of piece names into level text with fixed limit, target, colours and scores, the row
 * count following the input.
 */
#include "tests/level_effects/EffectLevel.h"

#include "tests/support/LevelDocument.h"

std::string effectLevel(const std::vector<std::string>& rows) {
    LevelDocument doc;
    doc.properties = {{"Limit", "20"}, {"Target", "FishRed:50"}, {"Element", "FishRed,FishGreen,FishBlue"},
                      {"Score", "100,200,300"}};
    doc.rows = static_cast<int>(rows.size());
    doc.placeRows(rows);
    return doc.text();
}
