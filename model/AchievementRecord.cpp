/*
 * Converts an achievement's three numbers to the text "type|realized|rewarded" and back.
 */
#include "model/AchievementRecord.h"

#include <string_view>

#include "engine/core/Format.h"
#include "model/WholeDecimal.h"

namespace achievement_record {

std::string format(const Fields& fields) {
    return engine::format("%d|%d|%d", fields.type, fields.realized, fields.rewarded);
}

// "3|120|1" gives type 3, progress 120 and one level rewarded; a missing separator or an
// unreadable number gives nullopt.
std::optional<Fields> parse(const std::string& text) {
    const std::string_view all(text);
    const size_t first = all.find('|');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = all.find('|', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    auto type = wholeDecimal<int32_t>(all.substr(0, first));
    auto realized = wholeDecimal<int32_t>(all.substr(first + 1, second - first - 1));
    auto rewarded = wholeDecimal<int32_t>(all.substr(second + 1));
    if (!type || !realized || !rewarded) return std::nullopt;
    // "3|120|4" is refused, as only three levels exist. The type's range is left to the caller.
    if (*realized < 0 || *rewarded < 0 || *rewarded > 3) return std::nullopt;
    return Fields{*type, *realized, *rewarded};
}

}  // namespace achievement_record
