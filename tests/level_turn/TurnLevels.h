#pragma once
// Small levels for the turn's scene tests, written as rows of colour letters (top row first):
// R G B Y P W, one letter a cell.
#include <string>
#include <utility>
#include <vector>

namespace turn_levels {

using Properties = std::vector<std::pair<std::string, std::string>>;

// A moves level of 20 moves collecting 50 red fish unless `properties` says otherwise (a
// property given there replaces the default of that name).
std::string level(const std::vector<std::string>& rows, const Properties& properties = {});

}  // namespace turn_levels
