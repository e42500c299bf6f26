/*
 * Holds who the player is: passport, nickname, picture address, token, player id and join time,
 * stored as text under fixed keys. A passport change rewrites the passport, empties the token, the
 * id and the queue, and hands over to login, whose accepted reply fills in the player id again. A
 * counter goes up with each change, so a reply can be matched with the account it was asked for.
 */
#include <cstdint>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "server/Server.h"
#include "server/ServerAccount.h"
#include "server/ServerReply.h"

namespace {

const char* const kStore = "Player";
const char* const kPlayerIdKey = "D9A3035A-08AD-438E-8445-33E0AEA33783";
const char* const kJoinTimeKey = "D3380685-171C-4838-84DD-7C097D1AE3E9";
const char* const kPassportTypeKey = "AF26F57C-D5D3-4DEA-8E83-B7A0F61AC7EC";
const char* const kPassportAccountKey = "B4484187-EBC0-461B-8CD7-C2E598D9825F";
const char* const kNicknameKey = "CE0F4F5D-B87B-4E78-8404-DA431E0E0595";
const char* const kImageUrlKey = "F517A9C1-0C3E-4F84-8D52-74E2C350D448";
const char* const kTokenKey = "E3FD5CE7-5BBF-493C-8CEF-C00EB57659CC";

// Lives in memory only and starts at 0 on each run, so a stamp means nothing in a later run.
unsigned accountGeneration = 0;

std::string readText(const char* key) { return InfoUtils::getInstance()->stringForKey(kStore, key); }
bool writeText(const char* key, const std::string& text) {
    return InfoUtils::getInstance()->setStringForKey(kStore, key, text);
}

}  // namespace

namespace server_account {

unsigned generation() { return accountGeneration; }

Stamp current() { return {accountGeneration, Server::getIDCode()}; }

void advanceGeneration() { ++accountGeneration; }

bool stillCurrent(const Stamp& stamp) {
    // The id is compared too because a login fills it without a new generation: a stamp of {3, ""}
    // is out of date once the id is "812".
    return stamp.generation == accountGeneration && stamp.playerId == Server::getIDCode();
}

}  // namespace server_account

std::string Server::getIDCode() { return readText(kPlayerIdKey); }

bool Server::setIDCode(const std::string& id) { return writeText(kPlayerIdKey, id); }

int64_t Server::getJoinTime() { return parseDecimal(readText(kJoinTimeKey)).value_or(0); }

bool Server::setJoinTime(int64_t time) { return writeText(kJoinTimeKey, std::to_string(time)); }

bool Server::isPassportChose() { return !readText(kPassportAccountKey).empty(); }

int Server::getPassportType() {
    const int64_t type = parseDecimal(readText(kPassportTypeKey)).value_or(Guest);
    // "3000000000" does not fit an int and reads as Guest, as missing or non-decimal text does.
    return type < INT32_MIN || type > INT32_MAX ? Guest : static_cast<int>(type);
}

std::string Server::getPassportAccount() {
    const std::string account = readText(kPassportAccountKey);
    return account.empty() ? CommonUtils::getDeviceUID() : account;
}

std::string Server::getPassportNickname(bool forDisplay) {
    const std::string nickname = readText(kNicknameKey);
    if (!nickname.empty() || !forDisplay) return nickname;
    LocalLanguage* language = LocalLanguage::getInstance();
    std::string name = language->localizedString("GuestName");
    const std::string id = getIDCode();
    if (!id.empty()) name += (language->isChinese() ? "" : " ") + id;
    return name;
}

std::string Server::getPassportImageUrl() { return readText(kImageUrlKey); }

std::string Server::getToken() { return readText(kTokenKey); }

void Server::setToken(const std::string& token) { writeText(kTokenKey, token); }

void Server::changePassport(PassportType type, const std::string& account, const std::string& nickname,
                            const std::string& imageUrl, ResultCallback callback) {
    // Goes first so that login below files its callback under the new number: with a login of
    // generation 4 still out, the new one runs as 5 and the late reply to 4 is not applied.
    server_account::advanceGeneration();
    writeText(kPassportTypeKey, std::to_string(int(type)));
    writeText(kPassportAccountKey, account);
    writeText(kNicknameKey, nickname);
    writeText(kImageUrlKey, imageUrl);
    setToken("");
    // An empty id marks a login as owed: while an account is stored, a handshake reply that passes
    // its checks calls login again.
    setIDCode("");
    // The previous account's changes must never reach the new one.
    Sync* sync = Sync::getInstance();
    sync->infos.clear();
    sync->saveInfos();

    if (account.empty()) {
        if (callback) callback(true);
        return;
    }
    login(std::move(callback));
}

void Server::changeToGuestPassport(ResultCallback callback) {
    const std::string deviceId = CommonUtils::getDeviceUID();
    if (deviceId.empty()) {
        if (callback) callback(false);
        return;
    }
    changePassport(Guest, deviceId, "", "", std::move(callback));
}
