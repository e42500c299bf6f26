/*
 * Turns a parsed reply into one plain structure, or into nothing when any part of it is damaged.
 * read first makes sure that the required arrays exist, then hands each to its own reader, which
 * walks the object elements and takes their members through Element. All readers share one `valid`
 * flag that starts true and is only ever turned false, so reading runs on to the end after damage
 * and the verdict falls once, in the last step. Achievements and level results are also formatted
 * and parsed back, to prove that their stores would accept them.
 */
#include "server/LoadedCopy.h"

#include <limits>

#include "model/AchievementRecord.h"
#include "model/WholeDecimal.h"

namespace loaded_copy {

namespace {

// The values a model keeps of a stored number; anything outside reads back as damage.
struct Range {
    // Both ends belong to the range.
    int64_t low;
    int64_t high;
};
// The ranges are what makes the readers' casts lossless: "2147483648" is refused here before it
// could wrap to a negative 32-bit number.
constexpr Range kAny32{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
constexpr Range kCount{0, std::numeric_limits<int32_t>::max()};        // item counts, progress, lives
// The lower end 0 matters for the cast to unsigned: "-1" would otherwise turn into 4294967295.
constexpr Range kUnsigned{0, std::numeric_limits<uint32_t>::max()};    // counts stored unsigned
constexpr Range kDay32{0, std::numeric_limits<int32_t>::max()};        // the pond's days
// Takes in every 64-bit value, so a time is refused only when its text cannot be read as such a
// number.
constexpr Range kTime{std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};

// read dereferences the result of arrayOf for each of these names without a further test, so a
// name taken off this list needs its own null check there, as "starrewarded" has.
const char* const kRequiredArrays[] = {"achievement", "fishing", "newbietask", "present", "props",
                                       "role", "training", "invitation", "player", "passed"};

// The reply must be an object, since FindMember may not be called on anything else. The result
// points into the reply and is valid only as long as the reply is.
const rapidjson::Value* arrayOf(const rapidjson::Value& reply, const char* name) {
    const auto member = reply.FindMember(name);
    return member != reply.MemberEnd() && member->value.IsArray() ? &member->value : nullptr;
}

// Reads the members of one element; the first member that breaks its rule marks the whole copy
// as refused (`valid` turns false) and reads as its fallback, so reading can go on harmlessly.
class Element {
public:
    // Keeps references to the element and to the flag of the whole copy, so a reader must not
    // outlive either; forEachObject makes a new one for each element.
    Element(const rapidjson::Value& element, bool& valid) : _element(element), _valid(valid) {}

    // A number member the element must hold.
    int64_t number(const char* name, Range range) {
        // A missing member refuses the copy here, and so does an unreadable one; both read as 0.
        const rapidjson::Value* value = member(name);
        if (!value) _valid = false;
        return value ? checked(*value, range, 0) : 0;
    }
    // A number member that takes `fallback` when it is left out.
    int64_t number(const char* name, Range range, int64_t fallback) {
        // Leaving the member out is allowed, damaging it is not: without "diamonds" the count is 0
        // and the copy stands, while "-5" also reads as 0 but refuses the copy.
        const rapidjson::Value* value = member(name);
        return value ? checked(*value, range, fallback) : fallback;
    }
    // A text member; "" when it is left out.
    std::string text(const char* name) {
        const rapidjson::Value* value = member(name);
        if (!value) return {};
        if (!value->IsString()) {
            _valid = false;
            return {};
        }
        // The length is passed along so that a text holding a zero character is not cut short.
        return std::string(value->GetString(), value->GetStringLength());
    }
    // Only the text "1" means yes; anything else, a missing flag included, means no.
    bool flag(const char* name) {
        // Unlike the other readers this one never refuses the copy: the JSON number 1 or the text
        // "01" simply means no.
        const rapidjson::Value* value = member(name);
        return value && value->IsString() && std::string_view(value->GetString(), value->GetStringLength()) == "1";
    }

private:
    const rapidjson::Value* member(const char* name) const {
        const auto found = _element.FindMember(name);
        return found == _element.MemberEnd() ? nullptr : &found->value;
    }
    int64_t checked(const rapidjson::Value& value, Range range, int64_t fallback) {
        // A JSON number is refused even when its value would fit: 5 fails where "5" passes,
        // because numbers must travel as text.
        const std::optional<int64_t> number =
            value.IsString() ? wholeDecimal<int64_t>(std::string_view(value.GetString(), value.GetStringLength()))
                             : std::nullopt;
        // The empty result is tested first, since the comparisons after it dereference the number.
        if (!number || *number < range.low || *number > range.high) {
            _valid = false;
            return fallback;
        }
        return *number;
    }

    const rapidjson::Value& _element;
    bool& _valid;
};

// Calls `readOne` with every object element of an array, in order.
template <class ReadOne>
void forEachObject(const rapidjson::Value& array, bool& valid, ReadOne readOne) {
    for (const auto& element : array.GetArray()) {
        // Skipping leaves `valid` alone: [null, {...}] reads as a list of one element. It also
        // keeps FindMember from being called on something that is not an object.
        if (!element.IsObject()) continue;
        Element reader(element, valid);
        readOne(reader);
    }
}

// The fields may take any 32-bit value here because the format and parse round trip below is the
// stricter test.
std::vector<Progress> achievementList(const rapidjson::Value& array, bool& valid) {
    std::vector<Progress> list;
    forEachObject(array, valid, [&](Element& e) {
        const achievement_record::Fields fields{static_cast<int32_t>(e.number("type", kAny32)),
                                                static_cast<int32_t>(e.number("realized", kAny32)),
                                                static_cast<int32_t>(e.number("rewarded", kAny32))};
        // The reload stores the record as the model does: it must read back, or the next start
        // drops it and its rewards could be taken again.
        if (achievement_record::parse(achievement_record::format(fields)) != fields) valid = false;
        list.push_back({fields.type, fields.realized, fields.rewarded});
    });
    return list;
}

// The two progress numbers may not be negative, while the type may be any 32-bit number. Elements
// that share a type stay separate entries.
std::vector<Progress> presentList(const rapidjson::Value& array, bool& valid) {
    std::vector<Progress> list;
    forEachObject(array, valid, [&](Element& e) {
        list.push_back({static_cast<int32_t>(e.number("type", kAny32)), static_cast<int32_t>(e.number("realized", kCount)),
                        static_cast<int32_t>(e.number("rewarded", kCount))});
    });
    return list;
}

// Only "tid" can refuse a beginner task; a flag that is missing or malformed reads as not done.
std::vector<NewbieFlags> newbieList(const rapidjson::Value& array, bool& valid) {
    std::vector<NewbieFlags> list;
    forEachObject(array, valid, [&](Element& e) {
        list.push_back({static_cast<int32_t>(e.number("tid", kAny32)), e.flag("realized"), e.flag("rewarded")});
    });
    return list;
}

Pond readPond(const rapidjson::Value& array, bool& valid) {
    Pond pond;
    forEachObject(array, valid, [&](Element& e) {
        // Each element replaces the whole pond, so nothing carries over: after "putnum" "3", a
        // second element without it gives 0. A damaged earlier element still refuses the copy,
        // though its values are overwritten. An empty array leaves the defaults.
        pond = {static_cast<unsigned>(e.number("putnum", kUnsigned, 0)), e.number("putdate", kDay32, 0),
                e.number("feeddate", kDay32, 0), static_cast<unsigned>(e.number("feeddays", kUnsigned, 0))};
    });
    return pond;
}

// A count of 0 is accepted. The count is unsigned but limited to the signed 32-bit maximum, so
// "3000000000" refuses the copy.
std::vector<std::pair<int32_t, unsigned>> itemList(const rapidjson::Value& array, bool& valid) {
    std::vector<std::pair<int32_t, unsigned>> list;
    forEachObject(array, valid, [&](Element& e) {
        list.push_back({static_cast<int32_t>(e.number("props", kAny32)), static_cast<unsigned>(e.number("num", kCount))});
    });
    return list;
}

std::vector<RoleState> roleList(const rapidjson::Value& array, bool& valid) {
    std::vector<RoleState> list;
    forEachObject(array, valid, [&](Element& e) {
        list.push_back({static_cast<int32_t>(e.number("role", kAny32)), static_cast<int32_t>(e.number("lv", kAny32)),
                        static_cast<int32_t>(e.number("fragment", kAny32))});
    });
    return list;
}

// Type 0 is the move game and 1 the time game, the reverse of the button tags on the training
// page. Other types must still be readable but set nothing; a mode that is not listed keeps the
// date 0, and of two elements with one type the later wins.
void readTraining(const rapidjson::Value& array, bool& valid, LoadedCopy* copy) {
    forEachObject(array, valid, [&](Element& e) {
        const int64_t type = e.number("type", kAny32);
        const int64_t date = e.number("joindate", kTime);
        if (type == 0) copy->moveModeDate = date;
        if (type == 1) copy->timeModeDate = date;
    });
}

void readInvitation(const rapidjson::Value& array, bool& valid, LoadedCopy* copy) {
    forEachObject(array, valid, [&](Element& e) {
        copy->invitationRewarded = static_cast<unsigned>(e.number("num", kUnsigned, 0));
        // Only whether there is an inviter is kept, not who it is; a missing or empty text means
        // not invited.
        copy->invited = !e.text("inviter").empty();
    });
}

void readPlayer(const rapidjson::Value& array, bool& valid, LoadedCopy* copy) {
    forEachObject(array, valid, [&](Element& e) {
        // Each element assigns every value, so a later one replaces an earlier one completely,
        // defaults included. A level left out becomes 1, not 0.
        PlayerValues& values = copy->player;
        values.usedDiamonds = static_cast<unsigned>(e.number("usedDiamonds", kUnsigned, 0));
        values.diamonds = static_cast<unsigned>(e.number("diamonds", kCount, 0));
        values.coins = static_cast<unsigned>(e.number("coins", kCount, 0));
        values.level = static_cast<int32_t>(e.number("lv", kAny32, 1));
        values.exp = static_cast<int32_t>(e.number("exp", kAny32, 0));
        values.light = static_cast<unsigned>(e.number("light", kCount, 0));
        values.fish = static_cast<unsigned>(e.number("fish", kCount, 0));
        values.lotteryDate = e.number("lotteryDate", kTime, 0);
        values.checkInBegin = e.number("checkInBegin", kTime, 0);
        values.latestCheckIn = e.number("latestCheckIn", kTime, 0);
        values.taskDate = e.number("taskDate", kTime, 0);
        values.shareDate = e.number("shareDate", kTime, 0);
        values.rateVersion = e.text("rateVersion");
        values.shareVersion = e.text("shareVersion");
        values.fullLivesTime = e.number("fullLivesTime", kTime, 0);
        values.extraLives = static_cast<int32_t>(e.number("extraLives", kCount, 0));
        values.infiniteTime = e.number("infiniteTime", kTime, 0);
        values.fastFullTime = e.number("fastFullTime", kTime, 0);
        // The token follows the last object too: an empty array, or a last element without
        // "updateTime", leaves it empty, and the check below then refuses the copy. A reply
        // therefore needs at least one player object.
        copy->token = e.text("updateTime");
    });
    // A stored "" would differ from every later token check: each would download again and drop
    // the changes queued since.
    if (copy->token.empty()) valid = false;
}

std::map<unsigned, int32_t> chestList(const rapidjson::Value& array, bool& valid) {
    std::map<unsigned, int32_t> chests;
    forEachObject(array, valid, [&](Element& e) {
        const auto section = static_cast<unsigned>(e.number("lv", kUnsigned));
        // Assignment by key lets the later of two elements for one section win. A missing "lv"
        // would land under 0, but the copy is refused by then.
        chests[section] = static_cast<int32_t>(e.number("rewarded", kAny32));
    });
    return chests;
}

std::vector<LevelResult> resultList(const rapidjson::Value& array, bool& valid) {
    std::vector<LevelResult> results;
    // Holds the text of each result in step with `results`, so that the list can be read back as
    // if it came from the store.
    std::vector<std::string> stored;
    forEachObject(array, valid, [&](Element& e) {
        results.push_back({static_cast<int32_t>(e.number("lv", kAny32)), static_cast<int32_t>(e.number("stars", kAny32)),
                           static_cast<int32_t>(e.number("score", kAny32))});
        stored.push_back(passed_records::formatResult(results.back()));
    });
    // The list must read back whole as the level results model reads its store: in level order
    // from 0, without a gap.
    if (passed_records::readResults(stored) != results) valid = false;
    return results;
}

}  // namespace

// An optional "starrewarded" that is not an array counts as left out and gives no chests, but a
// damaged element inside a proper array refuses the copy like any other.
std::optional<LoadedCopy> read(const rapidjson::Value& reply) {
    if (!reply.IsObject()) return std::nullopt;
    for (const char* name : kRequiredArrays)
        if (!arrayOf(reply, name)) return std::nullopt;
    // Passed by reference to every reader below. Each reader fills its own part of the copy, so
    // their order does not matter; what matters is that all of them run before the flag is tested.
    bool valid = true;
    LoadedCopy copy;
    copy.achievements = achievementList(*arrayOf(reply, "achievement"), valid);
    copy.pond = readPond(*arrayOf(reply, "fishing"), valid);
    copy.newbieTasks = newbieList(*arrayOf(reply, "newbietask"), valid);
    copy.presents = presentList(*arrayOf(reply, "present"), valid);
    copy.items = itemList(*arrayOf(reply, "props"), valid);
    copy.roles = roleList(*arrayOf(reply, "role"), valid);
    readTraining(*arrayOf(reply, "training"), valid, &copy);
    readInvitation(*arrayOf(reply, "invitation"), valid, &copy);
    readPlayer(*arrayOf(reply, "player"), valid, &copy);
    // Optional: a copy without section chests clears them.
    if (const rapidjson::Value* chests = arrayOf(reply, "starrewarded")) copy.chests = chestList(*chests, valid);
    copy.passed = resultList(*arrayOf(reply, "passed"), valid);
    // The one place where damage takes effect: the half-read values are dropped with the local
    // copy, and the caller learns that the copy was refused but not which member caused it.
    if (!valid) return std::nullopt;
    return copy;
}

}  // namespace loaded_copy
