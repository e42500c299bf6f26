// The whole copy of a player as "loadinfo" returns it: one array per kind of progress, every
// value a string.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "tools/devserver/Endpoints.h"

namespace devserver {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
using Fields = std::vector<std::pair<const char*, std::string>>;

// Writes the fields in the order given. Passing the length keeps a value whole even if it contains
// a zero byte.
void writeObject(Writer& writer, const Fields& fields) {
    writer.StartObject();
    for (const auto& [name, value] : fields) {
        writer.Key(name);
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
}

// The keys uploaded under either of two members (a record's progress and its reward stage).
std::set<std::string> keysOf(const PlayerCopy& copy, const std::string& first, const std::string& second) {
    // The set merges both groups, so a key uploaded under both members appears once, and the keys
    // come out in text order.
    std::set<std::string> keys;
    for (const std::string& member : {first, second}) {
        const auto group = copy.progress.find(member);
        // A member never uploaded has no group; it adds no keys, and the other member's keys still
        // count.
        if (group == copy.progress.end()) continue;
        for (const auto& entry : group->second) keys.insert(entry.first);
    }
    return keys;
}

// One element per key of a pair of members: {idName: key, firstName: …, secondName: …}.
void writePairedArray(Writer& writer, const PlayerCopy& copy, const char* array, const char* idName,
                      const std::string& first, const char* firstName, const std::string& second,
                      const char* secondName) {
    writer.Key(array);
    writer.StartArray();
    // A key known to only one member still gets its element, with "0" for the other. With "acrl"
    // holding 1=2 and "acrw" holding 3=1, the achievements are {type 1, realized 2, rewarded 0}
    // and {type 3, realized 0, rewarded 1}.
    for (const std::string& key : keysOf(copy, first, second)) {
        writeObject(writer, {{idName, key},
                             {firstName, copy.value(first, key)},
                             {secondName, copy.value(second, key)}});
    }
    writer.EndArray();
}

// Writes one element per entry of a single member, in the text order of the keys. The array is
// written even when nothing was uploaded, so the reply keeps the same members for every player.
void writeKeyValueArray(Writer& writer, const PlayerCopy& copy, const char* array, const char* member,
                        const char* keyName, const char* valueName) {
    writer.Key(array);
    writer.StartArray();
    const auto group = copy.progress.find(member);
    if (group != copy.progress.end()) {
        for (const auto& [key, value] : group->second) writeObject(writer, {{keyName, key}, {valueName, value}});
    }
    writer.EndArray();
}

// Returns the comma-separated part at a zero-based index, or "0" when the text has too few parts.
// For "3,1200,5" and index 1, the loop moves start past the first comma to 2, the next comma is at
// 6, and the result is "1200". An empty part is returned as "", not as "0".
std::string field(const std::string& text, size_t index) {
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        start = text.find(',', start);
        if (start == std::string::npos) return "0";
        ++start;
    }
    const size_t end = text.find(',', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void writePassed(Writer& writer, const PlayerCopy& copy) {
    writer.Key("passed");
    writer.StartArray();
    const auto group = copy.progress.find("passed");
    if (group != copy.progress.end()) {
        // Each level is paired with its numeric index because the map orders its keys as text,
        // which would put "10" before "2". The pointers refer to entries inside `copy`, which is
        // const here, so they stay valid through the sort.
        std::vector<std::pair<long long, const std::pair<const std::string, std::string>*>> levels;
        // atoll gives 0 for a key that does not start with a number, so such a key sorts with
        // level 0.
        for (const auto& entry : group->second) levels.push_back({std::atoll(entry.first.c_str()), &entry});
        std::sort(levels.begin(), levels.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& level : levels) {
            const std::string& result = level.second->second;
            // Only the first two parts of the stored result are returned; the remaining ones serve
            // the ranking. The level keeps its original key text rather than the parsed number.
            writeObject(writer, {{"lv", level.second->first}, {"stars", field(result, 0)}, {"score", field(result, 1)}});
        }
    }
    writer.EndArray();
}

// Gathers values from several upload members into the array's single object. The currencies come
// from "props", where giveStartValues also puts a new account's coins and diamonds, and level and
// experience come from "pl".
void writePlayer(Writer& writer, const PlayerCopy& copy) {
    writer.Key("player");
    writer.StartArray();
    // The third argument of value replaces the usual "0" where that would be wrong: a player
    // without an uploaded level is at level 1, and the two version fields start empty.
    // "updateTime" carries the copy's token, the same value that applyUpload compares with the one
    // sent in an upload.
    writeObject(writer, {{"usedDiamonds", copy.value("player", "useddiams")},
                         {"diamonds", copy.value("props", "2")},
                         {"coins", copy.value("props", "1")},
                         {"lv", copy.value("pl", "lv", "1")},
                         {"exp", copy.value("pl", "exp")},
                         {"light", copy.value("props", "4")},
                         {"fish", copy.value("props", "5")},
                         {"lotteryDate", copy.value("player", "lotterydate")},
                         {"checkInBegin", copy.value("player", "checkinbegin")},
                         {"latestCheckIn", copy.value("player", "latestcheckin")},
                         {"taskDate", copy.value("player", "taskdate")},
                         {"shareDate", copy.value("player", "sharedate")},
                         {"rateVersion", copy.value("player", "ratever", "")},
                         {"shareVersion", copy.value("player", "sharever", "")},
                         {"fullLivesTime", copy.value("player", "fulllivestime")},
                         {"extraLives", copy.value("player", "extralives")},
                         {"infiniteTime", copy.value("player", "infinitetime")},
                         {"fastFullTime", copy.value("player", "fastfulltime")},
                         {"updateTime", copy.token}});
    writer.EndArray();
}

}  // namespace

// Builds the reply from the one copy it is given, so all the values belong to the same version as
// the token in it. The inviter's name comes in separately because the copy itself holds only the
// accepted code.
std::string loadInfoReply(const PlayerCopy& copy, const std::string& inviter) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("status");
    writer.String("ok");
    writer.Key("uid");
    writer.String(copy.uid.c_str());

    writePairedArray(writer, copy, "achievement", "type", "acrl", "realized", "acrw", "rewarded");
    writer.Key("fishing");
    writer.StartArray();
    // The array stays empty until a "fishing" member has been uploaded. From then on it has one
    // object, with "0" for the keys that were not sent.
    if (copy.progress.count("fishing")) {
        writeObject(writer, {{"putnum", copy.value("fishing", "pnum")},
                             {"putdate", copy.value("fishing", "pdate")},
                             {"feeddate", copy.value("fishing", "fdate")},
                             {"feeddays", copy.value("fishing", "fdays")}});
    }
    writer.EndArray();
    writePairedArray(writer, copy, "newbietask", "tid", "ntrl", "realized", "ntrw", "rewarded");
    writePairedArray(writer, copy, "present", "type", "prl", "realized", "prw", "rewarded");
    writeKeyValueArray(writer, copy, "props", "props", "props", "num");
    writePairedArray(writer, copy, "role", "role", "rl", "lv", "rf", "fragment");
    writeKeyValueArray(writer, copy, "training", "training", "type", "joindate");
    writer.Key("invitation");
    writer.StartArray();
    // This array has exactly one element, even for a player without invitations. "num" is the
    // number of invitees already paid for, not the number who accepted the code.
    writeObject(writer, {{"num", std::to_string(copy.invitationRewarded)}, {"inviter", inviter}});
    writer.EndArray();
    writePlayer(writer, copy);
    writeKeyValueArray(writer, copy, "starrewarded", "starrewarded", "lv", "rewarded");
    writePassed(writer, copy);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace devserver
