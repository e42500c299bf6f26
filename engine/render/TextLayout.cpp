/*
 * Wraps text greedily into lines. layoutText cuts the text at '\n' and hands the paragraphs in
 * order to one LineBreaker, which splits them into pieces, gathers these in _line and flushes
 * finished lines into the layout. Lines and widths are pushed together, so the same index fits
 * both. A candidate line is measured as a whole, not as a sum of its pieces.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Pieces that a line may break between: runs of word characters, single spaces, single CJK or
// (without spaces) single characters.
std::vector<std::string> breakPieces(const std::string& paragraph, bool breakWithoutSpace) {
    std::vector<std::string> pieces;
    std::string word;
    for (const std::string& ch : text::splitCharacters(paragraph)) {
        // "ab 中文" becomes "ab", " ", "中", "文".
        bool alone = ch == " " || breakWithoutSpace || text::containsCjk(ch);
        if (!alone) {
            word += ch;
            continue;
        }
        if (!word.empty()) pieces.push_back(std::move(word));
        // A moved-from string has no specified content, so it is cleared before reuse.
        word.clear();
        pieces.push_back(ch);
    }
    if (!word.empty()) pieces.push_back(std::move(word));
    return pieces;
}

std::string trimTrailingSpaces(const std::string& line) {
    size_t last = line.find_last_not_of(' ');
    return last == std::string::npos ? "" : line.substr(0, last + 1);
}

// Holds references to the face and the layout, so both must outlive it.
class LineBreaker {
public:
    LineBreaker(const FontFace& face, float fontSize, float maxWidth, TextLayout& out)
        : _face(face), _size(fontSize), _max(maxWidth), _out(out) {}

    void addParagraph(const std::string& paragraph, bool breakWithoutSpace) {
        for (const std::string& piece : breakPieces(paragraph, breakWithoutSpace)) add(piece);
        flush(true);
    }

private:
    float width(const std::string& s) const { return text::lineWidth(_face, _size, s); }

    // With a limit of 30 and characters 5.5 wide, "aaa bbb" first fits "aaa " (22); adding "bbb"
    // would make 38.5, so "aaa" is flushed and "bbb" starts the next line.
    void add(const std::string& piece) {
        if (_max <= 0 || width(_line + piece) <= _max) {
            _line += piece;
            return;
        }
        if (piece == " ") {   // a space at the break goes
            flush(false);
            return;
        }
        // A line of nothing but spaces is not worth flushing; a piece that fits simply overwrites
        // it.
        if (!trimTrailingSpaces(_line).empty()) flush(false);
        if (width(piece) <= _max) {
            _line = piece;
            return;
        }
        // A piece wider than a whole line breaks between its characters.
        for (const std::string& ch : text::splitCharacters(piece)) {
            // A single character wider than the limit still gets a line of its own. What remains
            // after the loop stays in _line, so the next piece can join it.
            if (!_line.empty() && width(_line + ch) > _max) flush(false);
            _line += ch;
        }
    }

    void flush(bool paragraphEnd) {
        std::string line = trimTrailingSpaces(_line);
        _line.clear();
        // Only the end of a paragraph may yield an empty line, which is how "a\n\nb" keeps its
        // blank middle line.
        if (line.empty() && !paragraphEnd) return;
        _out.widths.push_back(width(line));
        _out.lines.push_back(std::move(line));
    }

    const FontFace& _face;
    float _size, _max;
    TextLayout& _out;
    std::string _line;
};

}  // namespace

Size TextLayout::textSize() const {
    float widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    return Size(widest, lineHeight * static_cast<float>(lines.size()));
}

std::string TextLayout::joined() const {
    std::string all;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) all += '\n';
        all += lines[i];
    }
    return all;
}

TextLayout layoutText(const std::string& utf8, const FontFace& face, float fontSize, float maxWidth,
                      bool breakWithoutSpace) {
    TextLayout layout;
    layout.lineHeight = text::lineHeight(face, fontSize);
    // Empty text has a line height but no lines, so textSize is zero in both directions.
    if (utf8.empty()) return layout;
    LineBreaker breaker(face, fontSize, maxWidth, layout);
    size_t start = 0;
    while (true) {
        size_t end = utf8.find('\n', start);
        breaker.addParagraph(utf8.substr(start, end == std::string::npos ? std::string::npos : end - start),
                             breakWithoutSpace);
        if (end == std::string::npos) break;
        // After a closing '\n', start equals the text's size; substr then gives an empty string,
        // so "a\n" makes two lines.
        start = end + 1;
    }
    return layout;
}

}  // namespace engine
