#pragma once
// The plain text of one stored daily task, "type|realized|rewarded" (rewarded "1" or "0"); the
// store keeps it enciphered.
#include <cstdint>
#include <optional>
#include <string>

namespace task_record {

struct Fields {
    int32_t type = 0;
    int32_t realized = 0;
    bool rewarded = false;
    bool operator==(const Fields&) const = default;
};

std::string format(const Fields& fields);
// Nothing for a damaged entry: not three non-empty fields, or a type or progress that is not a
// whole decimal number. The reward counts as taken only for exactly "1".
std::optional<Fields> parse(const std::string& text);

}  // namespace task_record
