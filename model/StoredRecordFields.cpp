/*
 * Joins three numbers into one enciphered text and splits such a text back into its fields. The
 * decoder returns the fields as text and does not check that they are numbers, so the caller has
 * to parse them.
 */
#include "model/StoredRecordFields.h"

#include "common/CommonUtils.h"
#include "engine/core/Format.h"

std::string encodeRecordFields(long long type, long long realized, long long rewarded) {
    return CommonUtils::encrypt(engine::format("%lld|%lld|%lld", type, realized, rewarded).c_str());
}

std::optional<std::array<std::string, 3>> decodeRecordFields(const engine::Value& entry) {
    if (entry.getType() != engine::Value::Type::STRING) return std::nullopt;
    const std::string text = CommonUtils::decrypt(entry.asString().c_str());
    const size_t first = text.find('|');
    if (first == std::string::npos) return std::nullopt;
    const size_t second = text.find('|', first + 1);
    if (second == std::string::npos) return std::nullopt;
    // "3|5|1|x" gives "3", "5" and "1|x"; adjacent separators give an empty field.
    return std::array<std::string, 3>{text.substr(0, first), text.substr(first + 1, second - first - 1),
                                      text.substr(second + 1)};
}
