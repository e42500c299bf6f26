/*
 * Converts a task's three fields to bar-separated text and back, so that what format writes parse
 * reads unchanged.
 */
#include "model/TaskRecord.h"

#include <vector>

#include "model/WholeDecimal.h"

namespace task_record {

namespace {

// Empty fields are kept: "4|" gives "4" and "", and an empty text gives one empty field. parse
// relies on this when it counts the fields.
std::vector<std::string> splitFields(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        fields.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return fields;
        start = bar + 1;
    }
}

}  // namespace

std::string format(const Fields& fields) {
    return std::to_string(fields.type) + "|" + std::to_string(fields.realized) + "|" + (fields.rewarded ? "1" : "0");
}

std::optional<Fields> parse(const std::string& text) {
    const std::vector<std::string> parts = splitFields(text);
    if (parts.size() != 3) return std::nullopt;
    for (const std::string& part : parts)
        if (part.empty()) return std::nullopt;
    const std::optional<int32_t> type = wholeDecimal<int32_t>(parts[0]);
    const std::optional<int32_t> realized = wholeDecimal<int32_t>(parts[1]);
    if (!type || !realized) return std::nullopt;
    // Another third field, such as "01", does not make the entry damaged; it reads as not
    // rewarded.
    return Fields{*type, *realized, parts[2] == "1"};
}

}  // namespace task_record
