/*
 * Replaces the limit by plain text search without parsing the document, so only the first "Limit"
 * property changes and the rest stays as it was.
 */
#include "tools/sim/LevelLimit.h"

std::optional<std::string> withLimit(const std::string& tmxText, int limit) {
    static const std::string kName = "name=\"Limit\"";
    static const std::string kValue = "value=\"";
    const size_t name = tmxText.find(kName);
    if (name == std::string::npos) return std::nullopt;
    const size_t tagEnd = tmxText.find('>', name);
    const size_t value = tmxText.find(kValue, name);
    // The value must follow the name within the same tag; one found later belongs to another
    // property.
    if (value == std::string::npos || value > tagEnd) return std::nullopt;
    const size_t start = value + kValue.size();
    const size_t close = tmxText.find('"', start);
    if (close == std::string::npos) return std::nullopt;
    std::string text = tmxText;
    text.replace(start, close - start, std::to_string(limit));
    return text;
}
