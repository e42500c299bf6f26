/*
 * Cuts and reads property texts without ever throwing on malformed input.
 */
#include "level/file/LevelText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

std::vector<std::string> LevelText::splitList(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

// Only the first colon cuts: "A:1:2" gives the value "1:2". "A:" gives a value that is present but
// empty, unlike "A".
LevelText::Entry LevelText::splitEntry(const std::string& entry) {
    const size_t colon = entry.find(':');
    if (colon == std::string::npos) return {entry, std::nullopt};
    return {entry.substr(0, colon), entry.substr(colon + 1)};
}

std::optional<int32_t> LevelText::readInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    int64_t magnitude = 0;
    // The negative side reaches one further, to 2147483648, which only fits in 64 bits.
    const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checked after each digit, so however long the number is, magnitude cannot overflow its
        // 64 bits.
        if (magnitude >= limit) {
            magnitude = limit;
            break;
        }
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

double LevelText::readWeight(const std::string& text) {
    const double value = std::strtod(text.c_str(), nullptr);
    // strtod also accepts "inf" and "nan" and returns infinity on overflow; these would spoil the
    // sum of weights.
    return std::isfinite(value) ? value : 0.0;
}
