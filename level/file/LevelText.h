#pragma once
// The text forms of level-file properties: lists cut at ",", entries cut at their first ":",
// integers and weights read leniently from the front of a text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class LevelText {
public:
    struct Entry {
        std::string name;
        std::optional<std::string> value;   // the text after the first ":", absent without one
    };

    // Every piece between commas, left to right, empty ones included; "" gives one empty entry.
    static std::vector<std::string> splitList(const std::string& text);
    static Entry splitEntry(const std::string& entry);

    // Leading blanks, an optional sign and decimal digits; nothing when no digit comes first.
    // Values beyond 32 bits saturate instead of wrapping.
    static std::optional<int32_t> readInt(const std::string& text);
    // A leading decimal fraction; 0 when there is none or it is not finite.
    static double readWeight(const std::string& text);
};
