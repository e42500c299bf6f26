#pragma once
// Text measuring for labels. With the font found, through FreeType (SDL2_ttf): DejaVu Sans for
// Latin text (the bold cut for bold family names), WenQuanYi Micro Hei for text with Chinese, or a
// font file of the asset folder when the font name is one ("fonts/x.ttf"). Without a font, a fixed
// approximate metric: a CJK character is one font size wide, any other 0.55 of it; a line is 1.2
// font sizes high. Sizes are in points (a font size in points measures in points).
#include <string>
#include <vector>

namespace engine {

struct FontFace {
    std::string file;   // "" when no font file is found: the approximate metric applies
    bool bold = false;
};

namespace text {

// True when the text holds a character of the CJK ranges (ideographs, kana, hangul, full-width forms).
bool containsCjk(const std::string& utf8);
// Whether the family name asks for a bold cut ("PingFangSC-Semibold", "Arial-BoldMT").
bool isBoldFamily(const std::string& fontName);
// The face that measures and draws `utf8` in the named font.
FontFace resolveFace(const std::string& fontName, const std::string& utf8);

float lineWidth(const FontFace& face, float fontSize, const std::string& utf8);
float lineHeight(const FontFace& face, float fontSize);

// The approximate metric (also used when a font cannot be opened).
float approximateWidth(float fontSize, const std::string& utf8);
float approximateLineHeight(float fontSize);

// The UTF-8 characters of a text, each as its own string (a malformed byte counts as one).
std::vector<std::string> splitCharacters(const std::string& utf8);

}  // namespace text
}  // namespace engine
