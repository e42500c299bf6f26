/*
 * Paints labelled squares into one RGBA buffer and packs that buffer into a PNG held in a string.
 * labelledTiles sizes the sheet, paints a tile's background according to its style, stamps the
 * label over it from a small bitmap font and passes the pixels to png. There zlib deflates the
 * rows and computes the checksums, and appendChunk frames the results. Nothing is kept between
 * calls except the constant glyph table.
 */
#include "tools/levels/TilePictures.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;

// 3 × 5 glyphs, top row first, '#' lit.
const std::map<char, std::array<const char*, kGlyphHeight>>& glyphs() {
    // Built once, on the first call. A character without an entry here is left blank by
    // labelledTiles, yet still takes up its width.
    static const std::map<char, std::array<const char*, kGlyphHeight>> table = {
        {'a', {"###", "#.#", "###", "#.#", "#.#"}}, {'b', {"##.", "#.#", "##.", "#.#", "##."}},
        {'c', {"###", "#..", "#..", "#..", "###"}}, {'d', {"##.", "#.#", "#.#", "#.#", "##."}},
        {'e', {"###", "#..", "##.", "#..", "###"}}, {'f', {"###", "#..", "##.", "#..", "#.."}},
        {'g', {"###", "#..", "#.#", "#.#", "###"}}, {'h', {"#.#", "#.#", "###", "#.#", "#.#"}},
        {'i', {"###", ".#.", ".#.", ".#.", "###"}}, {'j', {"..#", "..#", "..#", "#.#", "###"}},
        {'k', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'l', {"#..", "#..", "#..", "#..", "###"}},
        {'m', {"#.#", "###", "###", "#.#", "#.#"}}, {'n', {"##.", "#.#", "#.#", "#.#", "#.#"}},
        {'o', {"###", "#.#", "#.#", "#.#", "###"}}, {'p', {"###", "#.#", "###", "#..", "#.."}},
        {'q', {"###", "#.#", "#.#", "###", "..#"}}, {'r', {"##.", "#.#", "##.", "#.#", "#.#"}},
        {'s', {"###", "#..", "###", "..#", "###"}}, {'t', {"###", ".#.", ".#.", ".#.", ".#."}},
        {'u', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'v', {"#.#", "#.#", "#.#", "#.#", ".#."}},
        {'w', {"#.#", "#.#", "###", "###", "#.#"}}, {'x', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
        {'y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'z', {"###", "..#", ".#.", "#..", "###"}},
        {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
        {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
        {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
        {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", "..#", ".#.", ".#."}},
        {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
        {'.', {"...", "...", "...", "...", ".#."}}, {'-', {"...", "...", "###", "...", "..."}},
        {'=', {"...", "###", "...", "###", "..."}}, {'_', {"...", "...", "...", "...", "###"}},
    };
    return table;
}

// PNG stores integers with the most significant byte first, whatever the host's order: 300 becomes
// the bytes 00 00 01 2C.
void appendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((value >> shift) & 0xFF);
}

// The length counts the data alone while the checksum covers type and data, so the two are joined
// before crc32 runs. The type must have at least four characters.
void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, uint32_t(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    appendBigEndian(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
}

}  // namespace

// The caller must supply at least width × height × 4 bytes, since the row copies below read that
// far without a check.
std::string TilePictures::png(int width, int height, const std::vector<unsigned char>& rgba) {
    // Each row starts with filter type 0.
    const size_t rowBytes = size_t(width) * 4;
    std::vector<unsigned char> raw;
    // One extra byte a row makes room for the filter type: a picture 2 wide and 3 high takes 3 ×
    // (8 + 1) = 27 bytes.
    raw.reserve(size_t(height) * (rowBytes + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + long(size_t(y) * rowBytes), rgba.begin() + long(size_t(y + 1) * rowBytes));
    }
    // compressBound gives the worst case, so the buffer is large enough for any input. compress2
    // then overwrites packedSize with the real length, and the resize drops the unused tail, which
    // would otherwise end up in the IDAT chunk.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), uLong(raw.size()), 9);
    packed.resize(packedSize);

    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    appendBigEndian(header, uint32_t(width));
    appendBigEndian(header, uint32_t(height));
    // The explicit length matters: these bytes include zeros, and a string built without it would
    // end at the first one.
    header += std::string("\x08\x06\x00\x00\x00", 5);   // 8-bit RGBA, no interlace
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", packed);
    appendChunk(out, "IEND", "");
    return out;
}

// The column count must be above zero because it divides below. With no tiles the picture has a
// height of zero.
std::string TilePictures::labelledTiles(const std::vector<Tile>& tiles, int columns, int width, int height) {
    const int count = int(tiles.size());
    const int pictureWidth = columns * width;
    // Rounds up to whole rows: 10 tiles in 8 columns give (10 + 7) / 8 = 2 rows, and the six cells
    // left over stay transparent.
    const int pictureHeight = (count + columns - 1) / columns * height;
    // Zero alpha means see-through, so whatever paint never touches lets the pieces underneath
    // show in the editor.
    std::vector<unsigned char> rgba(size_t(pictureWidth) * size_t(pictureHeight) * 4, 0);
    struct Colour {
        unsigned char r, g, b;
    };
    // Takes sheet coordinates, not tile ones, and overwrites the pixel as fully opaque. It has no
    // bounds check, so callers must stay inside the picture.
    auto paint = [&](int x, int y, Colour c) {
        unsigned char* pixel = &rgba[(size_t(y) * size_t(pictureWidth) + size_t(x)) * 4];
        pixel[0] = c.r;
        pixel[1] = c.g;
        pixel[2] = c.b;
        pixel[3] = 255;
    };
    // Dark enough to read on the fills, whose channels run from 150 to 249. Tile 1, for example,
    // gets 217, 181, 239.
    const Colour ink{20, 20, 30};
    for (int i = 0; i < count; ++i) {
        const Tile& tile = tiles[size_t(i)];
        const int left = i % columns * width;
        const int top = i / columns * height;
        // Light colours that differ from tile to tile.
        const Colour fill{static_cast<unsigned char>(150 + (i * 67) % 100), static_cast<unsigned char>(150 + (i * 31) % 100),
                          static_cast<unsigned char>(150 + (i * 89) % 100)};
        // An empty label counts as one character here, which keeps the scale's divisor above zero.
        const int label = std::max(1, int(tile.label.size()));
        // Overlay and modifier labels sit in a band of their own, smaller than a piece's.
        const int band = height / 4;
        // Tiles 84 high have a band of 21, so an overlay or modifier label is scaled to at most
        // (21 - 4) / 5 = 3.
        const int maxScale = tile.style == Style::Filled ? 6 : std::max(1, (band - 4) / kGlyphHeight);
        // Picks the largest whole scale that fits with about four pixels free on either side. At a
        // width of 84, five characters allow 76 / 20 = 3, even where the style would permit 6.
        const int scale = std::max(1, std::min((width - 8) / (label * (kGlyphWidth + 1)), maxScale));
        const int textHeight = kGlyphHeight * scale;
        // Centres the text in the tile or in its band, keeping four of the band's pixels clear.
        // With height 84 and scale 3 the text is 15 high and starts 5 pixels down for an overlay,
        // 64 for a modifier.
        const int textTop = tile.style == Style::Filled    ? top + (height - textHeight) / 2
                            : tile.style == Style::Overlay ? top + 4 + (band - 4 - textHeight) / 2
                                                           : top + height - band + (band - 4 - textHeight) / 2;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool frame = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
                const bool inBand = tile.style == Style::Overlay ? y < band : y >= height - band;
                // A filled tile covers all its pixels. An overlay tests its frame before its band,
                // so the frame wins where they meet; a modifier gets just the band.
                if (tile.style == Style::Filled) paint(left + x, top + y, frame ? Colour{40, 40, 60} : fill);
                else if (frame && tile.style == Style::Overlay) paint(left + x, top + y, Colour{fill.r, fill.g, 60});
                else if (inBand && x > 3 && x < width - 4) paint(left + x, top + y, fill);
            }
        }
        // Each character advances by four dots, and the gap after the last one is taken off so
        // that the text centres truly: three characters at scale 4 measure 48 - 4 = 44 pixels.
        const int textWidth = int(tile.label.size()) * (kGlyphWidth + 1) * scale - scale;
        const int x0 = left + (width - textWidth) / 2;
        for (size_t c = 0; c < tile.label.size(); ++c) {
            const auto glyph = glyphs().find(tile.label[c]);
            if (glyph == glyphs().end()) continue;
            for (int gy = 0; gy < kGlyphHeight; ++gy) {
                for (int gx = 0; gx < kGlyphWidth; ++gx) {
                    if (glyph->second[size_t(gy)][size_t(gx)] != '#') continue;
                    // Enlarges one lit dot to a square of scale × scale pixels.
                    for (int sy = 0; sy < scale; ++sy) {
                        for (int sx = 0; sx < scale; ++sx) {
                            paint(x0 + (int(c) * (kGlyphWidth + 1) + gx) * scale + sx, textTop + gy * scale + sy, ink);
                        }
                    }
                }
            }
        }
    }
    return png(pictureWidth, pictureHeight, rgba);
}
