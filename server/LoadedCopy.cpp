#include "server/LoadedCopy.h"

#include <limits>

#include "server/ServerReply.h"

namespace loaded_copy {

namespace {

const rapidjson::Value& emptyArray() {
    static const rapidjson::Value empty(rapidjson::kArrayType);
    return empty;
}

const rapidjson::Value& arrayOf(const rapidjson::Value& reply, const char* name) {
    const auto member = reply.FindMember(name);
    return member != reply.MemberEnd() && member->value.IsArray() ? member->value : emptyArray();
}

// The last object element of an array, or null.
const rapidjson::Value* lastObject(const rapidjson::Value& array) {
    const rapidjson::Value* last = nullptr;
    for (const auto& element : array.GetArray())
        if (element.IsObject()) last = &element;
    return last;
}

std::optional<std::string> text(const rapidjson::Value& element, const char* name) {
    const auto member = element.FindMember(name);
    if (member == element.MemberEnd() || !member->value.IsString()) return std::nullopt;
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

std::optional<int64_t> wide(const rapidjson::Value& element, const char* name) {
    const std::optional<std::string> value = text(element, name);
    return value ? parseDecimal(*value) : std::nullopt;
}

std::optional<int32_t> decimal(const rapidjson::Value& element, const char* name) {
    const std::optional<int64_t> value = wide(element, name);
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::optional<unsigned> count(const rapidjson::Value& element, const char* name) {
    const std::optional<int32_t> value = decimal(element, name);
    if (!value || *value < 0) return std::nullopt;
    return static_cast<unsigned>(*value);
}

// A member of a single-element array: its default when missing or unreadable.
template <class T>
T orDefault(const std::optional<T>& value, T fallback) {
    return value ? *value : fallback;
}

std::vector<Progress> progressList(const rapidjson::Value& array, const char* typeName) {
    std::vector<Progress> list;
    for (const auto& element : array.GetArray()) {
        if (!element.IsObject()) continue;
        const auto type = decimal(element, typeName);
        const auto realized = decimal(element, "realized");
        const auto rewarded = decimal(element, "rewarded");
        if (type && realized && rewarded) list.push_back({*type, *realized, *rewarded});
    }
    return list;
}

std::vector<NewbieFlags> newbieList(const rapidjson::Value& array) {
    std::vector<NewbieFlags> list;
    for (const auto& element : array.GetArray()) {
        if (!element.IsObject()) continue;
        const auto type = decimal(element, "tid");
        // Only "1" means yes; anything else, a missing flag included, means no.
        if (type) list.push_back({*type, text(element, "realized") == "1", text(element, "rewarded") == "1"});
    }
    return list;
}

Pond readPond(const rapidjson::Value& array) {
    const rapidjson::Value* last = lastObject(array);
    if (!last) return {};
    return {orDefault(count(*last, "putnum"), 0u), orDefault(wide(*last, "putdate"), int64_t(0)),
            orDefault(wide(*last, "feeddate"), int64_t(0)), orDefault(count(*last, "feeddays"), 0u)};
}

std::vector<std::pair<int32_t, unsigned>> itemList(const rapidjson::Value& array) {
    std::vector<std::pair<int32_t, unsigned>> list;
    for (const auto& element : array.GetArray()) {
        if (!element.IsObject()) continue;
        const auto kind = decimal(element, "props");
        const auto num = count(element, "num");
        if (kind && num) list.push_back({*kind, *num});
    }
    return list;
}

std::vector<RoleState> roleList(const rapidjson::Value& array) {
    std::vector<RoleState> list;
    for (const auto& element : array.GetArray()) {
        if (!element.IsObject()) continue;
        const auto role = decimal(element, "role");
        const auto level = decimal(element, "lv");
        const auto fragments = decimal(element, "fragment");
        if (role && level && fragments) list.push_back({*role, *level, *fragments});
    }
    return list;
}

void readTraining(const rapidjson::Value& array, LoadedCopy* copy) {
    for (const auto& element : array.GetArray()) {
        if (!element.IsObject()) continue;
        const auto type = decimal(element, "type");
        const auto date = wide(element, "joindate");
        if (!type || !date) continue;
        if (*type == 0) copy->moveModeDate = *date;
        if (*type == 1) copy->timeModeDate = *date;
    }
}

void readInvitation(const rapidjson::Value& array, LoadedCopy* copy) {
    const rapidjson::Value* last = lastObject(array);
    if (!last) return;
    copy->invitationRewarded = orDefault(count(*last, "num"), 0u);
    copy->invited = !orDefault(text(*last, "inviter"), std::string()).empty();
}

PlayerValues readPlayer(const rapidjson::Value& array) {
    PlayerValues values;
    const rapidjson::Value* last = lastObject(array);
    if (!last) return values;
    const rapidjson::Value& p = *last;
    values.usedDiamonds = orDefault(count(p, "usedDiamonds"), 0u);
    values.diamonds = orDefault(count(p, "diamonds"), 0u);
    values.coins = orDefault(count(p, "coins"), 0u);
    values.level = orDefault(decimal(p, "lv"), int32_t(1));
    values.exp = orDefault(decimal(p, "exp"), int32_t(0));
    values.light = orDefault(count(p, "light"), 0u);
    values.fish = orDefault(count(p, "fish"), 0u);
    values.lotteryDate = orDefault(wide(p, "lotteryDate"), int64_t(0));
    values.checkInBegin = orDefault(wide(p, "checkInBegin"), int64_t(0));
    values.latestCheckIn = orDefault(wide(p, "latestCheckIn"), int64_t(0));
    values.taskDate = orDefault(wide(p, "taskDate"), int64_t(0));
    values.shareDate = orDefault(wide(p, "shareDate"), int64_t(0));
    values.rateVersion = orDefault(text(p, "rateVersion"), std::string());
    values.shareVersion = orDefault(text(p, "shareVersion"), std::string());
    values.fullLivesTime = orDefault(wide(p, "fullLivesTime"), int64_t(0));
    values.extraLives = orDefault(decimal(p, "extraLives"), int32_t(0));
    values.infiniteTime = orDefault(wide(p, "infiniteTime"), int64_t(0));
    values.fastFullTime = orDefault(wide(p, "fastFullTime"), int64_t(0));
    return values;
}

std::map<unsigned, int32_t> chestList(const rapidjson::Value& array) {
    std::map<unsigned, int32_t> chests;
    for (const auto& element : array.GetArray()) {
        if (!element.IsObject()) continue;
        const auto section = count(element, "lv");
        const auto mask = decimal(element, "rewarded");
        if (section && mask) chests[*section] = *mask;
    }
    return chests;
}

std::vector<LevelResult> resultList(const rapidjson::Value& array) {
    std::vector<LevelResult> results;
    for (const auto& element : array.GetArray()) {
        if (!element.IsObject()) continue;
        const auto level = decimal(element, "lv");
        const auto stars = decimal(element, "stars");
        const auto score = decimal(element, "score");
        if (!level || !stars || !score || *level != static_cast<int32_t>(results.size())) break;
        results.push_back({*level, *stars, *score});
    }
    return results;
}

}  // namespace

LoadedCopy read(const rapidjson::Value& reply) {
    LoadedCopy copy;
    copy.achievements = progressList(arrayOf(reply, "achievement"), "type");
    copy.pond = readPond(arrayOf(reply, "fishing"));
    copy.newbieTasks = newbieList(arrayOf(reply, "newbietask"));
    copy.presents = progressList(arrayOf(reply, "present"), "type");
    copy.items = itemList(arrayOf(reply, "props"));
    copy.roles = roleList(arrayOf(reply, "role"));
    readTraining(arrayOf(reply, "training"), &copy);
    readInvitation(arrayOf(reply, "invitation"), &copy);
    copy.player = readPlayer(arrayOf(reply, "player"));
    copy.chests = chestList(arrayOf(reply, "starrewarded"));
    copy.passed = resultList(arrayOf(reply, "passed"));
    return copy;
}

}  // namespace loaded_copy
