/*
 * Measures text with SDL_ttf, or by fixed proportions of the font size when no font can be used.
 * resolveFace picks the font file for a text, and the width and line height functions then open
 * that face through a shared cache. Failed lookups and failed opens are remembered as well, since
 * layout asks for the same fonts again and again. The UTF-8 decoder underneath serves both the
 * splitting into characters and the choice of font.
 */
#include "engine/render/TextMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>

#include "engine/io/FileUtils.h"

namespace engine::text {

namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kLatinBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr float kApproxCjkWidth = 1.0f, kApproxOtherWidth = 0.55f, kApproxLineHeight = 1.2f;

// Decodes one character at `pos`, advancing it; a malformed byte decodes as itself.
uint32_t decode(const std::string& s, size_t& pos) {
    unsigned char c = static_cast<unsigned char>(s[pos]);
    // The lead byte tells how many bytes follow; a stray continuation byte or one from 0xF8 up
    // counts as a character by itself.
    int extra = c >= 0xF8 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text is not read past it: its lead byte is taken alone.
    if (pos + extra >= s.size()) extra = 0;
    // The mask keeps the payload bits of the lead byte, 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes. For C3 A9 that leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9, "é".
    uint32_t code = extra == 0 ? c : (c & (0x3Fu >> extra));
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = static_cast<unsigned char>(s[pos + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that did not fit starts the next
            // character. Each path advances `pos` by at least one, which the callers' loops need
            // in order to end.
            pos += 1;
            return c;
        }
        code = (code << 6) | (next & 0x3F);
    }
    pos += 1 + extra;
    return code;
}

// The first range also covers CJK punctuation such as "。" (U+3002), so the line breaker treats
// that as a piece of its own too.
bool isCjk(uint32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) ||
           (code >= 0x20000 && code <= 0x2FFFF);
}

// Only `s` is lowered, so the suffix must be given in lower case; "A.TTF" then matches ".ttf".
bool endsWith(const std::string& s, const char* suffix) {
    std::string tail(suffix);
    if (s.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
    return true;
}

// The system fonts are looked for once: every label's layout asks.
bool systemFontExists(const char* path) {
    // Answers stay for the life of the program, so a font installed while it runs is not noticed.
    static std::map<std::string, bool> known;
    const auto found = known.find(path);
    if (found != known.end()) return found->second;
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (file) SDL_RWclose(file);
    known.emplace(path, file != nullptr);
    return file != nullptr;
}

// Open fonts by (file, pixel size), for the life of the program.
class FontCache {
public:
    static FontCache& instance() {
        static FontCache cache;
        return cache;
    }
    // The cache keeps ownership of the font; callers must not close it. Null means that the font
    // could not be opened.
    TTF_Font* get(const std::string& file, int size) {
        auto key = std::make_pair(file, size);
        auto found = _fonts.find(key);
        if (found != _fonts.end()) return found->second;
        TTF_Font* font = ready() ? TTF_OpenFont(file.c_str(), size) : nullptr;
        _fonts[key] = font;   // a failure is remembered too, so it is not retried every frame
        return font;
    }
    ~FontCache() {
        for (auto& [key, font] : _fonts)
            if (font) TTF_CloseFont(font);
        // TTF_Quit has to come after the fonts are closed, and only if TTF_Init succeeded.
        if (_initialised) TTF_Quit();
    }

private:
    bool ready() {
        // Initialisation is tried once, at the first font wanted; after a failure each later font
        // comes back null.
        if (!_tried) {
            _tried = true;
            _initialised = TTF_Init() == 0;   // FreeType only: no video device needed
        }
        return _initialised;
    }
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
    bool _tried = false, _initialised = false;
};

TTF_Font* openFace(const FontFace& face, float fontSize) {
    if (face.file.empty() || fontSize <= 0) return nullptr;
    // Fonts open at whole sizes: 12.4 measures as 12, and 0.3 is raised to 1.
    return FontCache::instance().get(face.file, std::max(1, static_cast<int>(std::lround(fontSize))));
}

}  // namespace

std::vector<std::string> splitCharacters(const std::string& utf8) {
    std::vector<std::string> characters;
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t start = pos;
        decode(utf8, pos);
        characters.push_back(utf8.substr(start, pos - start));
    }
    return characters;
}

bool containsCjk(const std::string& utf8) {
    size_t pos = 0;
    while (pos < utf8.size())
        if (isCjk(decode(utf8, pos))) return true;
    return false;
}

// Looks for the words anywhere in the name, whatever the case, so "Semibold" counts through its
// "bold".
bool isBoldFamily(const std::string& fontName) {
    std::string lower;
    for (char c : fontName) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"bold", "heavy", "black"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

FontFace resolveFace(const std::string& fontName, const std::string& utf8) {
    FontFace face;
    face.bold = isBoldFamily(fontName);
    if (endsWith(fontName, ".ttf") || endsWith(fontName, ".ttc") || endsWith(fontName, ".otf")) {
        face.file = FileUtils::getInstance()->fullPathForFilename(fontName);
        if (!face.file.empty()) return face;
    }
    // One CJK character sends the whole text to the Chinese font, even for a bold name; face.bold
    // still records the wish. A font file name that was not found ends up here as well.
    const char* file = containsCjk(utf8) ? kChineseFont : face.bold ? kLatinBoldFont : kLatinFont;
    if (systemFontExists(file)) face.file = file;
    return face;
}

// At font size 20, "ab中" is 11 + 11 + 20 = 42 wide.
float approximateWidth(float fontSize, const std::string& utf8) {
    float width = 0;
    size_t pos = 0;
    while (pos < utf8.size()) width += (isCjk(decode(utf8, pos)) ? kApproxCjkWidth : kApproxOtherWidth) * fontSize;
    return width;
}

float approximateLineHeight(float fontSize) { return kApproxLineHeight * fontSize; }

float lineWidth(const FontFace& face, float fontSize, const std::string& utf8) {
    if (utf8.empty()) return 0;
    TTF_Font* font = openFace(face, fontSize);
    int w = 0, h = 0;
    // TTF_SizeUTF8 returns nonzero on failure, and the estimate then stands in for this text.
    if (!font || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return approximateWidth(fontSize, utf8);
    return static_cast<float>(w);
}

float lineHeight(const FontFace& face, float fontSize) {
    TTF_Font* font = openFace(face, fontSize);
    if (!font) return approximateLineHeight(fontSize);
    // The line skip is the font's recommended distance between baselines, which can differ from
    // the height of its glyphs.
    return static_cast<float>(TTF_FontLineSkip(font));
}

}  // namespace engine::text
