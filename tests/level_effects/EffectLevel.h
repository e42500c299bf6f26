#pragma once
// Tiny levels for the clear-effect scene tests, written as rows of level-file piece names (top
// row first), one token per cell: "." places nothing, "FishRed+IceBlock_5" stacks objects.
#include <string>
#include <vector>

std::string effectLevel(const std::vector<std::string>& rows);
