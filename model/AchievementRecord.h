#pragma once
// The stored text of one achievement: "type|realized|rewarded" in decimal.
#include <cstdint>
#include <optional>
#include <string>

namespace achievement_record {

struct Fields {
    int32_t type = 0;
    int32_t realized = 0;
    int32_t rewarded = 0;
    bool operator==(const Fields&) const = default;
};

std::string format(const Fields& fields);
// Exactly three whole decimal numbers joined by '|', with a progress of at least 0 and 0 to 3
// rewards; anything else is damage and gives nothing. The type is not checked here.
std::optional<Fields> parse(const std::string& text);

}  // namespace achievement_record
