#include "model/AchievementRecord.h"

#include <charconv>
#include <string_view>

#include "engine/core/Format.h"

namespace achievement_record {

namespace {

std::optional<int32_t> wholeNumber(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

std::string format(const Fields& fields) {
    return engine::format("%d|%d|%d", fields.type, fields.realized, fields.rewarded);
}

std::optional<Fields> parse(const std::string& text) {
    const std::string_view all(text);
    const size_t first = all.find('|');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = all.find('|', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    auto type = wholeNumber(all.substr(0, first));
    auto realized = wholeNumber(all.substr(first + 1, second - first - 1));
    auto rewarded = wholeNumber(all.substr(second + 1));
    if (!type || !realized || !rewarded) return std::nullopt;
    if (*realized < 0 || *rewarded < 0 || *rewarded > 3) return std::nullopt;
    return Fields{*type, *realized, *rewarded};
}

}  // namespace achievement_record
