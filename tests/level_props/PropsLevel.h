#pragma once
// Small levels for the prop scene tests: rows of level-file piece names, top row first, one token
// per cell ("." nothing, "FishRed+IceBlock_5" stacked), with the level's own properties added.
#include <string>
#include <utility>
#include <vector>

std::string propsLevel(const std::vector<std::string>& rows,
                       const std::vector<std::pair<std::string, std::string>>& extra = {});
