#pragma once
// Small levels for the display tests: a 3 × 3 board of random fish with the goal given; the boss
// is a turtle of boss level 2.
#include <string>
#include <utility>
#include <vector>

namespace hud_levels {

using Properties = std::vector<std::pair<std::string, std::string>>;

// `butterflyCell` ≥ 0 puts a butterfly there (and so the piranha into the role area).
std::string level(Properties goal, int butterflyCell = -1);
inline std::string collect() { return level({{"Target", "FishRed:5"}}); }
inline std::string boss() { return level({{"Boss", "Boss_3,2,300"}, {"Target", "FishRed,FishBlue"}}); }
inline std::string score() { return level({}); }
inline std::string butterfly() { return level({{"Target", "FishRed:5"}}, 4); }

}  // namespace hud_levels
