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

void appendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((value >> shift) & 0xFF);
}

void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, uint32_t(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    appendBigEndian(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
}

}  // namespace

std::string TilePictures::png(int width, int height, const std::vector<unsigned char>& rgb) {
    // Each row starts with filter type 0.
    std::vector<unsigned char> raw;
    raw.reserve(size_t(height) * (size_t(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgb.begin() + long(y) * width * 3, rgb.begin() + long(y + 1) * width * 3);
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), uLong(raw.size()), 9);
    packed.resize(packedSize);

    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    appendBigEndian(header, uint32_t(width));
    appendBigEndian(header, uint32_t(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);   // 8-bit RGB, no interlace
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", packed);
    appendChunk(out, "IEND", "");
    return out;
}

std::string TilePictures::labelledTiles(const std::vector<std::string>& labels, int columns, int width, int height) {
    const int count = int(labels.size());
    const int pictureWidth = columns * width;
    const int pictureHeight = (count + columns - 1) / columns * height;
    std::vector<unsigned char> rgb(size_t(pictureWidth) * size_t(pictureHeight) * 3, 0);
    auto paint = [&](int x, int y, unsigned char r, unsigned char g, unsigned char b) {
        unsigned char* pixel = &rgb[(size_t(y) * size_t(pictureWidth) + size_t(x)) * 3];
        pixel[0] = r;
        pixel[1] = g;
        pixel[2] = b;
    };
    for (int i = 0; i < count; ++i) {
        const int left = i % columns * width;
        const int top = i / columns * height;
        // Light colours that differ from tile to tile, with a dark frame.
        const unsigned char r = static_cast<unsigned char>(150 + (i * 67) % 100);
        const unsigned char g = static_cast<unsigned char>(150 + (i * 31) % 100);
        const unsigned char b = static_cast<unsigned char>(150 + (i * 89) % 100);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool frame = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
                if (frame) paint(left + x, top + y, 40, 40, 60);
                else paint(left + x, top + y, r, g, b);
            }
        }
        const std::string& label = labels[size_t(i)];
        const int length = int(label.size());
        const int scale = std::max(1, std::min((width - 8) / std::max(1, length * (kGlyphWidth + 1)), 6));
        const int textWidth = length * (kGlyphWidth + 1) * scale - scale;
        const int x0 = left + (width - textWidth) / 2;
        const int y0 = top + (height - kGlyphHeight * scale) / 2;
        for (int c = 0; c < length; ++c) {
            const auto glyph = glyphs().find(label[size_t(c)]);
            if (glyph == glyphs().end()) continue;
            for (int gy = 0; gy < kGlyphHeight; ++gy) {
                for (int gx = 0; gx < kGlyphWidth; ++gx) {
                    if (glyph->second[size_t(gy)][gx] != '#') continue;
                    for (int sy = 0; sy < scale; ++sy) {
                        for (int sx = 0; sx < scale; ++sx) {
                            paint(x0 + (c * (kGlyphWidth + 1) + gx) * scale + sx, y0 + gy * scale + sy, 20, 20, 30);
                        }
                    }
                }
            }
        }
    }
    return png(pictureWidth, pictureHeight, rgb);
}
