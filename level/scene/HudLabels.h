#pragma once
// The two kinds of text of the level's display: system-font labels and labels drawn from a
// picture of the digits 0-9.
#include <string>

#include "common/CommonUtils.h"
#include "engine/scene/Label.h"

namespace hud_labels {

engine::Label* text(const std::string& text, SystemFontWeight weight, float size,
                    const engine::Color4B& colour = engine::Color4B::WHITE);
// Cells of that size in points; "0" is the sheet's first character.
engine::Label* digits(const std::string& text, const std::string& sheet, int cellWidth, int cellHeight);

}  // namespace hud_labels
