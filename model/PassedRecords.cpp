/*
 * Turns results and chests into plain text joined by bars, and back again. Both readers cut at the
 * first bar with splitAtBar() and convert the parts with wholeDecimal(); results are cut a second
 * time for stars and score. Enciphering is left to the callers.
 */
#include "model/PassedRecords.h"

#include "model/WholeDecimal.h"

namespace passed_records {

namespace {

struct Split {
    std::string head;
    std::string rest;
};

// At the first '|', when both sides are non-empty.
std::optional<Split> splitAtBar(const std::string& text) {
    const size_t bar = text.find('|');
    // Refuses "5", "|5" and "5|"; "0|3|900" becomes "0" and "3|900".
    if (bar == std::string::npos || bar == 0 || bar + 1 == text.size()) return std::nullopt;
    return Split{text.substr(0, bar), text.substr(bar + 1)};
}

}  // namespace

std::string formatResult(const Result& result) {
    return std::to_string(result.levelIndex) + "|" + std::to_string(result.stars) + "|" + std::to_string(result.score);
}

std::string formatChest(const Chest& chest) {
    return std::to_string(chest.sectionLastIndex) + "|" + std::to_string(chest.mask);
}

std::vector<Result> readResults(const std::vector<std::string>& texts) {
    std::vector<Result> results;
    for (const std::string& text : texts) {
        const std::optional<Split> first = splitAtBar(text);
        if (!first) continue;
        const std::optional<int32_t> levelIndex = wholeDecimal<int32_t>(first->head);
        if (!levelIndex) continue;
        // The expected index is the number of results kept so far, so a skipped entry counts as a
        // gap if a later one follows. After "0|3|900" and a damaged entry, "2|1|400" meets a size
        // of 1 and everything is dropped; damage at the very end costs only itself.
        if (*levelIndex != static_cast<int32_t>(results.size())) return {};
        const size_t bar = first->rest.find('|');
        if (bar == std::string::npos) continue;
        const std::optional<int32_t> stars = wholeDecimal<int32_t>(first->rest.substr(0, bar));
        const std::optional<int32_t> score = wholeDecimal<int32_t>(first->rest.substr(bar + 1));
        if (!stars || !score) continue;
        results.push_back({*levelIndex, *stars, *score});
    }
    return results;
}

std::optional<Chest> parseChest(const std::string& text) {
    const std::optional<Split> split = splitAtBar(text);
    if (!split) return std::nullopt;
    const std::optional<unsigned> section = wholeDecimal<unsigned>(split->head);
    const std::optional<int32_t> mask = wholeDecimal<int32_t>(split->rest);
    if (!section || !mask) return std::nullopt;
    return Chest{*section, *mask};
}

}  // namespace passed_records
