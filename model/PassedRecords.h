#pragma once
// The plain texts of the stored level results ("levelIndex|stars|score") and section chests
// ("sectionLastIndex|mask"); the store keeps each text enciphered.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace passed_records {

struct Result {
    int32_t levelIndex = 0;
    int32_t stars = 0;
    int32_t score = 0;
    bool operator==(const Result&) const = default;
};

struct Chest {
    unsigned sectionLastIndex = 0;
    int32_t mask = 0;
    bool operator==(const Chest&) const = default;
};

std::string formatResult(const Result& result);
std::string formatChest(const Chest& chest);

// The results list in stored order. Damaged entries are skipped; an index out of sequence
// drops every result read so far and ends the reading, so progress never loads with a gap.
std::vector<Result> readResults(const std::vector<std::string>& texts);
// Nothing for an entry that is not two whole numbers around a '|'.
std::optional<Chest> parseChest(const std::string& text);

}  // namespace passed_records
