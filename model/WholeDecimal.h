#pragma once
// Stored numbers are decimal texts; a text that is not wholly one number of the wanted type (empty,
// stray characters, out of range, a sign on an unsigned type) is damaged and reads as none.
#include <charconv>
#include <optional>
#include <string_view>

template <class Number>
std::optional<Number> wholeDecimal(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}
