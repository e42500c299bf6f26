#pragma once
// The colour of a placeholder shape drawn for a missing picture. Names of the colour fish give their
// own colour ("fish-red…", "FishBlue", "fish-sick-g-remove"); any other name gets a steady colour of its
// own, derived from the name, so that different pictures can be told apart.
#include <string>

#include "engine/core/Geometry.h"

engine::Color3B placeholderColor(const std::string& name);
