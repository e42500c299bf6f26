#pragma once
// Tiny levels for the creature scene tests: rows of level-file piece names (top row first), one
// token per cell, "." for nothing, "+" stacking objects; `below` holds the tokens one row under
// the board (pearl collectors), `target` the level's target list and `limit` its moves.
#include <string>
#include <vector>

std::string creatureLevel(const std::vector<std::string>& rows, const std::string& below = "",
                          const std::string& target = "FishRed:50", int limit = 20);
