#pragma once
// The colour of a placeholder shape drawn for a missing picture. Names of the colour fish give their
// own colour ("fish-red…", "FishBlue", "fish-sick-g-remove", "game-fish-r-sick.png"); the marks drawn
// over fish ("fish-mark-…") are dark or take the colour of the state they name, and the colour bomb
// ("fish-starfish…") is grey; any other name gets a steady colour of its own, derived from the name, so
// that different pictures can be told apart.
#include <string>

#include "engine/core/Geometry.h"

engine::Color3B placeholderColor(const std::string& name);
