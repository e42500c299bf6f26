/*
 * Keeps the player copies in a map by id and changes them under one mutex. A login finds or
 * creates a copy, and an upload is merged into it only when it names the copy's current token,
 * which is then replaced. Each change ends in save, which writes the whole state while the lock is
 * still held. Callers get copies of the data, never references into the map. load replaces what
 * the store holds, so it belongs before the first request.
 */
#include "tools/devserver/PlayerStore.h"

#include <fstream>
#include <sstream>

#include "engine/io/AtomicFile.h"
#include "tools/devserver/StateFile.h"

namespace devserver {

namespace {

// Splits "k,v|k,v|" into the copy's entries: entries at "|", each entry at its first ",".
void applyEntries(const std::string& text, std::map<std::string, std::string>& into) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        const size_t comma = entry.find(',');
        // Splitting at the first comma leaves later ones in the value: "7,3,1200,5,1,2" stores
        // "3,1200,5,1,2" under "7". A known key is overwritten, other keys stay as they were, and
        // an entry without a comma is skipped.
        if (comma != std::string::npos) into[entry.substr(0, comma)] = entry.substr(comma + 1);
        start = end + 1;
    }
}

// A new account holds what a fresh install holds: the game downloads this copy at the first sign-in.
// Every other start value is the copy's fallback for a value never uploaded ("0", level "1").
void giveStartValues(PlayerCopy& copy) {
    copy.progress["props"]["1"] = "5000";   // coins
    copy.progress["props"]["2"] = "50";     // diamonds
}

}  // namespace

PlayerStore::PlayerStore(std::string statePath) : _statePath(std::move(statePath)) {}

bool PlayerStore::load(std::string* error) {
    std::lock_guard lock(_mutex);
    if (_statePath.empty()) return true;
    std::ifstream in(_statePath, std::ios::binary);
    // A file that cannot be opened counts as no state yet, and the store keeps its initial
    // counters.
    if (!in) return true;
    std::stringstream text;
    text << in.rdbuf();
    StateFile state;
    // The text is read into a local state first, so a damaged file leaves the store unchanged.
    if (!readStateFile(text.str(), &state, error)) {
        if (error) *error = _statePath + ": " + *error;
        return false;
    }
    _players.clear();
    // std::move alone moves nothing; the id is still intact when the map looks it up, and the
    // assignment empties the copy afterwards.
    for (PlayerCopy& copy : state.players) _players[copy.uid] = std::move(copy);
    _nextUid = state.nextUid;
    _serial = state.serial;
    return true;
}

PlayerCopy PlayerStore::login(const std::string& passportType, const std::string& account,
                              const std::string& nickname, const std::string& picture, int64_t now) {
    std::lock_guard lock(_mutex);
    for (auto& [uid, copy] : _players) {
        // The type and the account together identify a passport; the same account under another
        // type is a different player. A returning player gets the new nickname and picture but
        // keeps id, progress and token.
        if (copy.passportType == passportType && copy.account == account) {
            copy.nickname = nickname;
            copy.picture = picture;
            save();
            return copy;
        }
    }
    PlayerCopy copy;
    copy.uid = std::to_string(_nextUid++);
    copy.passportType = passportType;
    copy.account = account;
    copy.nickname = nickname;
    copy.picture = picture;
    copy.joinTime = now;
    copy.token = newToken(now);
    giveStartValues(copy);
    _players[copy.uid] = copy;
    save();
    return copy;
}

std::optional<PlayerCopy> PlayerStore::player(const std::string& uid) const {
    std::lock_guard lock(_mutex);
    const auto it = _players.find(uid);
    if (it == _players.end()) return std::nullopt;
    return it->second;
}

std::vector<PlayerCopy> PlayerStore::players() const {
    std::lock_guard lock(_mutex);
    std::vector<PlayerCopy> copies;
    for (const auto& entry : _players) copies.push_back(entry.second);
    return copies;
}

std::optional<std::string> PlayerStore::applyUpload(const std::string& uid, const std::string& token,
                                                    const Members& upload, int64_t now) {
    std::lock_guard lock(_mutex);
    const auto it = _players.find(uid);
    // An upload based on an older version is refused before anything is written, so it cannot
    // overwrite newer progress.
    if (it == _players.end() || it->second.token != token) return std::nullopt;
    PlayerCopy& copy = it->second;
    for (const auto& [member, text] : upload) {
        // operator[] creates the group even if the text holds no entries, and loadInfoReply takes
        // the presence of "fishing" as a sign that it was uploaded.
        if (isUploadMember(member)) applyEntries(text, copy.progress[member]);
    }
    // The token changes even if no member was recognised, so the caller has to use the returned
    // one next time.
    copy.token = newToken(now);
    save();
    return copy.token;
}

std::string PlayerStore::replaceToken(const std::string& uid, int64_t now) {
    std::lock_guard lock(_mutex);
    const auto it = _players.find(uid);
    if (it == _players.end()) return "";
    it->second.token = newToken(now);
    save();
    return it->second.token;
}

void PlayerStore::putPlayer(PlayerCopy copy, int64_t now) {
    std::lock_guard lock(_mutex);
    // A token is needed because readCopy rejects an empty one, and with it the whole state file.
    if (copy.token.empty()) copy.token = newToken(now);
    _players[copy.uid] = std::move(copy);
    save();
}

// The serial makes tokens differ even when `now` is the same: with _serial at 41 and now at 1000
// the result is "1000-42". It is saved with the state, so the count goes on after a restart. The
// caller must hold _mutex.
std::string PlayerStore::newToken(int64_t now) {
    return std::to_string(now) + "-" + std::to_string(++_serial);
}

// The caller must already hold _mutex. Locking it here again would be an error, as std::mutex is
// not recursive.
void PlayerStore::save() const {
    if (_statePath.empty()) return;
    StateFile state;
    state.nextUid = _nextUid;
    state.serial = _serial;
    for (const auto& entry : _players) state.players.push_back(entry.second);
    // A failed write keeps the copies in memory; the next change writes the whole state again.
    engine::atomicWriteFile(_statePath, writeStateFile(state));
}

}  // namespace devserver
