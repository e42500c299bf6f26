/*
 * Stores small facts about the player as text: diamonds used, dates, rated and shared versions,
 * and invitation state. The mirrored dates and versions go through one helper, which writes first
 * and then either announces a value that came from the server or queues a local one for upload.
 * Readers parse the stored text on each call, so no value is cached here.
 */
#include <limits>

#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "server/Server.h"
#include "server/ServerReply.h"

namespace {

// ServerIdentity.cpp writes to the same store, so a key here must differ from the ones there.
const char* const kStore = "Player";
const char* const kUsedDiamondsKey = "F0889E79-1DE6-47FA-A0C9-F39DC29192C2";
const char* const kLotteryDateKey = "BF98711E-D663-467A-967B-95C2B7DA7B39";
const char* const kCheckInBeginKey = "A4ACFD67-365B-41D8-8966-E7121D36D505";
const char* const kLatestCheckInKey = "ABF17A19-62EB-4D35-AE82-A8B1552D78CE";
const char* const kShareDateKey = "BA319BB5-3493-44AB-94C3-3512C3B17DB5";
const char* const kRateVersionKey = "E75173BF-0E92-47FF-8D05-090E8BC58F56";
const char* const kShareVersionKey = "BF83561C-70DD-4469-85B1-658DB017EAC5";
const char* const kInvitationRewardedKey = "CE066150-1B2A-400D-BA16-C17633DD8A67";
const char* const kInvitedKey = "B78BC878-A0BF-4853-8161-6CA8D708C808";
const char* const kInviteRemindKey = "E7C53A2A-F58F-4FF7-A34C-2453B7110DB0";
const char* const kActivityRemindKey = "B79C3C42-F5C0-4880-8790-0A64EF8022D3";
const char* const kNewbieRemindKey = "D683DD0D-A812-4F60-8C65-D62E7346615C";

constexpr int64_t kDaySeconds = 86400;

std::string readText(const char* key) { return InfoUtils::getInstance()->stringForKey(kStore, key); }
bool writeText(const char* key, const std::string& text) {
    return InfoUtils::getInstance()->setStringForKey(kStore, key, text);
}

// A value that is not stored, or not a decimal text, reads as 0.
int64_t readNumber(const char* key) { return parseDecimal(readText(key)).value_or(0); }

unsigned readCount(const char* key) {
    const int64_t value = readNumber(key);
    // "-1" and, where unsigned has 32 bits, "4294967296" read as 0 rather than wrapping to another
    // count.
    return value < 0 || value > std::numeric_limits<unsigned>::max() ? 0 : static_cast<unsigned>(value);
}

void sendEvent(const char* name) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

// The rule of every mirrored date and version: store; then, from the server, announce it (when
// it has an event), else queue it for the server.
bool setMirrored(const char* key, const std::string& text, bool fromServer, const char* playerInfoKey,
                 const char* event) {
    // A failed write ends here, so neither the event nor the upload can carry a value that was not
    // stored.
    if (!writeText(key, text)) return false;
    if (fromServer) {
        if (event) sendEvent(event);
    } else {
        // Only a local change is queued; queueing one that came from the server would send it
        // straight back. The true returned below tells of the local write, not of the upload.
        Server::change(PlayerInfo, playerInfoKey, text, true);
    }
    return true;
}

}  // namespace

unsigned Server::getUsedDiamonds() { return readCount(kUsedDiamondsKey); }

void Server::setUsedDiamonds(unsigned count) { writeText(kUsedDiamondsKey, std::to_string(count)); }

void Server::addUsedDiamonds(unsigned count) {
    // The whole total is sent, since a queued change with the same key is replaced: with 5 stored,
    // adding 3 and then 2 leaves one entry of "10", where amounts would leave only the 2.
    const std::string total = std::to_string(getUsedDiamonds() + count);
    writeText(kUsedDiamondsKey, total);
    change(PlayerInfo, "useddiams", total, true);
}

int64_t Server::getLotteryDate() { return readNumber(kLotteryDateKey); }

bool Server::setLotteryDate(int64_t date, bool fromServer) {
    return setMirrored(kLotteryDateKey, std::to_string(date), fromServer, "lotterydate", "LotteryChange");
}

int64_t Server::getCheckInBeginDate() { return readNumber(kCheckInBeginKey); }

bool Server::setCheckInBeginDate(int64_t date, bool fromServer) {
    // Both check-in setters send this same event, so a listener can't tell from the name which
    // date moved.
    return setMirrored(kCheckInBeginKey, std::to_string(date), fromServer, "checkinbegin", "CkeckInChange");
}

int64_t Server::getLatestCheckInDate() { return readNumber(kLatestCheckInKey); }

bool Server::setLatestCheckInDate(int64_t date, bool fromServer) {
    return setMirrored(kLatestCheckInKey, std::to_string(date), fromServer, "latestcheckin", "CkeckInChange");
}

bool Server::setShareDate(int64_t date, bool fromServer) {
    return setMirrored(kShareDateKey, std::to_string(date), fromServer, "sharedate", nullptr);
}

bool Server::isShareToday() {
    const std::string stored = readText(kShareDateKey);
    if (stored.empty()) return true;
    const int64_t now = getServerTime();
    // With no server clock the age of the share can't be told, and the answer is no.
    if (now < 1) return false;
    // A span of 24 hours rather than a calendar day: a share stored as 1000000 still counts at
    // 1086399 and no longer at 1086400. Text that is not a decimal reads as 0, which is long past.
    return now - parseDecimal(stored).value_or(0) < kDaySeconds;
}

bool Server::setRateVersion(const std::string& version, bool fromServer) {
    if (version.empty()) return false;
    return setMirrored(kRateVersionKey, version, fromServer, "ratever", nullptr);
}

bool Server::setShareVersion(const std::string& version, bool fromServer) {
    if (version.empty()) return false;
    return setMirrored(kShareVersionKey, version, fromServer, "sharever", nullptr);
}

// The texts must match exactly: after "1.2" is stored, "1.3" and "1.2.0" both give false.
bool Server::isRate(const std::string& version) { return readText(kRateVersionKey) == version; }

bool Server::isShare(const std::string& version) { return readText(kShareVersionKey) == version; }

unsigned Server::getInvitationRewarded() { return readCount(kInvitationRewardedKey); }

void Server::setInvitationRewarded(unsigned count) { writeText(kInvitationRewardedKey, std::to_string(count)); }

bool Server::getIsInvited() { return readText(kInvitedKey) == "1"; }

void Server::setInvited(bool invited) { writeText(kInvitedKey, invited ? "1" : "0"); }

int64_t Server::getInviteRemindDate() { return readNumber(kInviteRemindKey); }

// This date and the two below stay on the device: no change is queued for them.
bool Server::setInviteRemindDate(int64_t date) { return writeText(kInviteRemindKey, std::to_string(date)); }

int64_t Server::getActivityRemindDate() { return readNumber(kActivityRemindKey); }

bool Server::setActivityRemindDate(int64_t date) { return writeText(kActivityRemindKey, std::to_string(date)); }

int64_t Server::getNewbieRemindDate() { return readNumber(kNewbieRemindKey); }

bool Server::setNewbieRemindDate(int64_t date) { return writeText(kNewbieRemindKey, std::to_string(date)); }
