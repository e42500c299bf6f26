/*
 * Converts a parsed JSON object into the player's own rank and the rows of the list. Each
 * element's four numbers pass through decimalMember, and rowName picks the text shown for it.
 */
#include "screens/RankReply.h"

#include <climits>

#include "common/CommonUtils.h"
#include "server/ServerReply.h"

namespace {

std::string stringMember(const rapidjson::Value& object, const char* name) {
    const auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
}

// A member that is a decimal text fitting an int.
std::optional<int> decimalMember(const rapidjson::Value& object, const char* name) {
    const auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsString()) return std::nullopt;
    const std::optional<int64_t> value = parseDecimal(it->value.GetString());
    // Checked before the cast, which could not hold a larger number: "2147483648" yields no value.
    if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

int readMe(const rapidjson::Value& object) {
    const auto it = object.FindMember("me");
    if (it == object.MemberEnd()) return 0;
    if (it->value.IsInt()) return it->value.GetInt();
    return decimalMember(object, "me").value_or(0);
}

// The player's own id wins over any name sent. A row without "name" stays blank, while a name that
// decodes to nothing becomes the guest name plus id: "Guest" and "42" give "Guest 42", or
// "Guest42" when `chinese` is set.
std::string rowName(const rapidjson::Value& row, const RankNaming& naming) {
    const std::string id = stringMember(row, "ucode");
    // The empty check keeps a row without an id from matching an empty ownId.
    if (!id.empty() && id == naming.ownId) return naming.you;
    if (!row.HasMember("name")) return "";
    std::string name = CommonUtils::base64Decrypt(stringMember(row, "name").c_str());
    if (!name.empty()) return name;
    name = naming.guestName;
    if (!id.empty()) name += (naming.chinese ? "" : " ") + id;
    return name;
}

}  // namespace

std::optional<RankReply> readRankReply(const rapidjson::Value& object, const RankNaming& naming) {
    RankReply out;
    out.me = readMe(object);
    const auto list = object.FindMember("list");
    // A reply without a usable list still counts: it returns `me` and no rows.
    if (list == object.MemberEnd() || !list->value.IsArray()) return out;
    for (const rapidjson::Value& element : list->value.GetArray()) {
        if (!element.IsObject()) continue;
        const std::optional<int> level = decimalMember(element, "plv");
        const std::optional<int> roleType = decimalMember(element, "prole");
        const std::optional<int> roleLevel = decimalMember(element, "prolelv");
        const std::optional<int> score = decimalMember(element, "score");
        if (!level || !roleType || !roleLevel || !score) return std::nullopt;
        out.rows.push_back({rowName(element, naming), *roleType, *roleLevel, *level, *score});
    }
    return out;
}
