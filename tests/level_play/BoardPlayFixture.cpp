/*
 * Builds a fixed small level as text and opens it for the swap and touch tests, with helpers that
 * read its pieces and the recorded sounds.
 */
#include "tests/level_play/BoardPlayFixture.h"

#include <algorithm>

#include "engine/timeline/CSLoader.h"
#include "tests/support/LevelDocument.h"

std::string BoardPlayTest::playLevel(const std::string& type, int limit) {
    LevelDocument doc;
    doc.columns = kColumns;
    doc.rows = 3;
    doc.properties = {{"Limit", std::to_string(limit)}, {"Element", "FishRed,FishGreen,FishBlue,FishYellow"},
                      {"Score", "100,200,300"}, {"Target", "FishRed:5"}};
    if (!type.empty()) doc.properties.push_back({"Type", type});
    doc.tiles = {LevelTile("FishRed"), LevelTile("FishGreen"), LevelTile("FishBlue"), LevelTile("FishYellow"),
                 LevelTile("CoralSeed"), LevelTile("Line_Right")};
    // A gid is the 1-based place in the tile list, so 5 in cell 2 is the coral seed.
    const std::vector<int> gids = {3, 4, 5, 1, 2, 3, 4, 1, 1, 2, 3, 4};   // cells 0 … 11
    for (int cell = 0; cell < static_cast<int>(gids.size()); ++cell) {
        const double x = (cell % kColumns) * 80.0;
        // Cells count from the bottom row but y runs down, so cell 0 gets y = 240 and cell 11 gets
        // 80.
        const double y = (doc.rows - cell / kColumns) * 80.0;
        doc.objects.push_back({gids[cell], x, y});
        if (cell == kWallLeft) doc.objects.push_back({6, x, y});
    }
    return doc.text();
}

GameScene* BoardPlayTest::openPlay(const std::string& type, int limit) {
    GameScene* scene = openLevel(playLevel(type, limit));
    // The board has no move: once play started, the reshuffle would take it over.
    withoutStart();
    waitForPanel();
    return scene;
}

// Looping pieces have no replay timeline and so never count as wiggling.
bool BoardPlayTest::wiggling(int cell) const {
    const engine::ActionTimeline* timeline = piece(cell)->getTimeline();
    return timeline && timeline->isPlaying();
}

int BoardPlayTest::effectCount(const std::string& file) const {
    const std::vector<std::string> played = audio.effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file + ".mp3"));
}
