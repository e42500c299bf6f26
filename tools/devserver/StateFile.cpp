/*
 * Converts the store's whole state to JSON text and back. Writing puts the two counters first and
 * then one object per player, with progress nested by member and key. Reading checks the presence
 * and type of each value before taking it and rejects the whole text at the first player that does
 * not fit. writeCopy and readCopy must agree on names and types, so a change to one needs the same
 * change in the other. Neither direction touches the disk; PlayerStore does that.
 */
#include "tools/devserver/StateFile.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "engine/io/BoundedJson.h"

namespace devserver {

namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// The length is passed so that the value is written whole, whatever bytes it contains; readString
// restores it by length as well.
void writeString(Writer& writer, const char* name, const std::string& value) {
    writer.Key(name);
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

void writeCopy(Writer& writer, const PlayerCopy& copy) {
    writer.StartObject();
    writeString(writer, "uid", copy.uid);
    writeString(writer, "passportType", copy.passportType);
    writeString(writer, "account", copy.account);
    writeString(writer, "nickname", copy.nickname);
    writeString(writer, "picture", copy.picture);
    writer.Key("joinTime");
    writer.Int64(copy.joinTime);
    writeString(writer, "token", copy.token);
    writer.Key("invitationRewarded");
    writer.Uint(copy.invitationRewarded);
    writeString(writer, "acceptedCode", copy.acceptedCode);
    writer.Key("progress");
    writer.StartObject();
    // Members and keys become JSON names directly, so a new kind of progress needs no change here.
    // Both maps are ordered, so the same state gives the same text.
    for (const auto& [member, entries] : copy.progress) {
        writer.Key(member.data(), static_cast<rapidjson::SizeType>(member.size()));
        writer.StartObject();
        for (const auto& [key, value] : entries) writeString(writer, key.c_str(), value);
        writer.EndObject();
    }
    writer.EndObject();
    writer.EndObject();
}

// Returns false both for a missing member and for one that is not a string, and leaves *out
// untouched in either case.
bool readString(const rapidjson::Value& object, const char* name, std::string* out) {
    const auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsString()) return false;
    out->assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}

// Fills the copy step by step and stops at the first problem, so after false it may be half filled
// and must be thrown away.
bool readCopy(const rapidjson::Value& object, PlayerCopy* copy) {
    if (!object.IsObject()) return false;
    // The id is the key of the store's map, so a player without one is refused.
    if (!readString(object, "uid", &copy->uid) || copy->uid.empty()) return false;
    if (!readString(object, "passportType", &copy->passportType)) return false;
    if (!readString(object, "account", &copy->account)) return false;
    if (!readString(object, "nickname", &copy->nickname)) return false;
    if (!readString(object, "picture", &copy->picture)) return false;
    // An empty token is refused because a copy always has a version for uploads to name.
    if (!readString(object, "token", &copy->token) || copy->token.empty()) return false;
    // Older state files have no invitations yet.
    const auto accepted = object.FindMember("acceptedCode");
    // The code may be absent, which leaves it "" and means none accepted; if present, it must be a
    // string.
    if (accepted != object.MemberEnd() && !readString(object, "acceptedCode", &copy->acceptedCode)) return false;
    const auto joinTime = object.FindMember("joinTime");
    if (joinTime == object.MemberEnd() || !joinTime->value.IsInt64()) return false;
    copy->joinTime = joinTime->value.GetInt64();
    const auto rewarded = object.FindMember("invitationRewarded");
    // IsUint refuses negative numbers and those above 4294967295, so GetUint below is valid.
    if (rewarded == object.MemberEnd() || !rewarded->value.IsUint()) return false;
    copy->invitationRewarded = rewarded->value.GetUint();
    const auto progress = object.FindMember("progress");
    if (progress == object.MemberEnd() || !progress->value.IsObject()) return false;
    for (auto member = progress->value.MemberBegin(); member != progress->value.MemberEnd(); ++member) {
        // Both levels are checked: a member must hold an object, and each value in it must be a
        // string, even for numbers. A bare 5 instead of "5" makes the player unreadable.
        if (!member->value.IsObject()) return false;
        auto& entries = copy->progress[member->name.GetString()];
        for (auto entry = member->value.MemberBegin(); entry != member->value.MemberEnd(); ++entry) {
            if (!entry->value.IsString()) return false;
            entries[entry->name.GetString()] = entry->value.GetString();
        }
    }
    return true;
}

}  // namespace

std::string writeStateFile(const StateFile& state) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("nextUid");
    writer.Uint64(state.nextUid);
    writer.Key("serial");
    writer.Uint64(state.serial);
    writer.Key("players");
    writer.StartArray();
    for (const PlayerCopy& copy : state.players) writeCopy(writer, copy);
    writer.EndArray();
    writer.EndObject();
    // Built from the buffer's size rather than from a terminating zero; the newline ends the file
    // as a text file.
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

// Writes into *state as it goes, so the contents after a failure are incomplete. PlayerStore::load
// passes a local object and takes it over only on success.
bool readStateFile(const std::string& text, StateFile* state, std::string* error) {
    rapidjson::Document document;
    if (!engine::parseBoundedJson(text, document) || !document.IsObject()) {
        if (error) *error = "the state file is not a JSON object";
        return false;
    }
    const auto nextUid = document.FindMember("nextUid");
    const auto serial = document.FindMember("serial");
    const auto players = document.FindMember("players");
    // The end check comes before the type check in each pair, because an iterator at MemberEnd
    // must not be read. All three members are required, even for a state with no players.
    if (nextUid == document.MemberEnd() || !nextUid->value.IsUint64() || serial == document.MemberEnd() ||
        !serial->value.IsUint64() || players == document.MemberEnd() || !players->value.IsArray()) {
        if (error) *error = "the state file lacks \"nextUid\", \"serial\" or \"players\"";
        return false;
    }
    state->nextUid = nextUid->value.GetUint64();
    state->serial = serial->value.GetUint64();
    state->players.clear();
    for (const auto& element : players->value.GetArray()) {
        PlayerCopy copy;
        // One damaged player fails the whole load instead of being skipped; otherwise the next
        // save would write the file without that player.
        if (!readCopy(element, &copy)) {
            if (error) *error = "a player in the state file is damaged";
            return false;
        }
        state->players.push_back(std::move(copy));
    }
    return true;
}

}  // namespace devserver
