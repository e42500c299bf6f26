#pragma once
// The rules of the map file: one object per chart slot, inside the 768-point chart, as high as the
// button picture, with button centres (placed as the map places them) rising far enough apart
// that no two buttons overlap, and names that agree with the slot kinds.
#include <string>

#include "tools/levels/check/Violation.h"

namespace map_file_rules {

constexpr float kMinimumGap = 20;

// `buttonHeight` is the height of the map's button picture.
Violations checkMapFile(const std::string& text, float buttonHeight);
// The button picture's height in the sprite catalog of the resource folder in use.
float catalogButtonHeight();

}  // namespace map_file_rules
