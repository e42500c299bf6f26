#pragma once
// One row of a level's ranking.
#include <string>

struct RankInfo {
    std::string name;    // the text shown for the row
    int roleType = 0;    // the role that player plays, for the figure
    int roleLevel = 0;
    int level = 0;       // the player's level
    int score = 0;       // the player's best score on the level
    bool operator==(const RankInfo&) const = default;
};
