// A level's ranking from the results the players uploaded: "passed" holds, per level index,
// "stars,score,player level,role in play,role level".
#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "tools/devserver/Endpoints.h"

namespace devserver {

namespace {

// The cut is made after sorting, so it drops the lowest scores.
constexpr size_t kMaxRows = 100;

// One player's line in the ranking. The score is a number because the rows are sorted by it; the
// levels and the role remain the uploaded text and are passed through as they are.
struct RankRow {
    std::string uid;
    std::string name;
    std::string playerLevel, role, roleLevel;
    long long score = 0;
};

// Keeps empty parts: "3,1200," gives "3", "1200" and "", and an empty text gives one empty part.
// There is therefore at least one part in the result.
std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // Without a further comma, npos - start is still at least as long as the rest of the text,
        // and substr stops at the end.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

// The whole text must be a number that fits a long long. A minus sign passes, but a plus sign, a
// space, trailing characters and an overflowing value do not.
bool isDecimal(const std::string& text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The copy's result of the level; nullopt when it has none or the upload is not five numbers.
std::optional<RankRow> rowOf(const PlayerCopy& copy, const std::string& levelIndex) {
    // A level without a result reads as "", which splits into one part and so fails the count
    // check below.
    const std::string result = copy.value("passed", levelIndex, "");
    const std::vector<std::string> parts = splitCommas(result);
    if (parts.size() != 5 || !std::all_of(parts.begin(), parts.end(), isDecimal)) return std::nullopt;
    // stoll cannot throw here, since isDecimal has already accepted the same text as a long long.
    return RankRow{copy.uid, copy.nickname, parts[2], parts[3], parts[4], std::stoll(parts[1])};
}

void writeString(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* key, const std::string& value) {
    writer.Key(key);
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

}  // namespace

std::string loadRankReply(const PlayerStore& players, const std::string& levelIndex, const std::string& uid) {
    std::vector<RankRow> rows;
    for (const PlayerCopy& copy : players.players()) {
        if (std::optional<RankRow> row = rowOf(copy, levelIndex)) rows.push_back(std::move(*row));
    }
    // The stable sort leaves equal scores in the order of players(), which is the text order of
    // the ids, so ties come out the same on every request.
    std::stable_sort(rows.begin(), rows.end(), [](const RankRow& a, const RankRow& b) { return a.score > b.score; });
    if (rows.size() > kMaxRows) rows.resize(kMaxRows);

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writeString(writer, "status", "ok");
    // Runs on the rows left after the cut, so a player in place 101 or lower gets no "me". The
    // empty id is skipped because it stands for a request without "uid".
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!uid.empty() && rows[i].uid == uid) {
            writer.Key("me");
            writer.Int(static_cast<int>(i + 1));
        }
    }
    writer.Key("list");
    writer.StartArray();
    for (const RankRow& row : rows) {
        writer.StartObject();
        writeString(writer, "ucode", row.uid);
        writeString(writer, "name", row.name);
        writeString(writer, "plv", row.playerLevel);
        writeString(writer, "prole", row.role);
        writeString(writer, "prolelv", row.roleLevel);
        writeString(writer, "score", std::to_string(row.score));
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return buffer.GetString();
}

}  // namespace devserver
