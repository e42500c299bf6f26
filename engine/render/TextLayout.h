#pragma once
// Breaks a label's text into lines and measures them.
//
// Explicit line breaks always break. With a maximum width, a line breaks at the last space that
// fits; a word wider than a whole line breaks inside it; CJK characters break anywhere; with
// `breakWithoutSpace` every character is a break opportunity. Spaces at a break are dropped.
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/TextMetrics.h"

namespace engine {

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<float> widths;
    float lineHeight = 0;
    // The widest line by the number of lines × the line height.
    Size textSize() const;
    // The lines joined by '\n'.
    std::string joined() const;
};

// `maxWidth` ≤ 0 means no wrapping.
TextLayout layoutText(const std::string& utf8, const FontFace& face, float fontSize, float maxWidth,
                      bool breakWithoutSpace);

}  // namespace engine
