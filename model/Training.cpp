/*
 * Keeps one day value per training mode in the key store, decides from it whether a free game is
 * due, and queues day changes and finished games for the server. getDate reads the store afresh on
 * each call, so a stored day counts at once.
 */
#include "model/Training.h"

#include <cstdint>
#include <optional>
#include <string>

#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "model/Role.h"
#include "server/Server.h"
#include "server/ServerReply.h"

namespace {

const char* const kStore = "Player";
const char* const kEvent = "TrainingChange";
const long kDaySeconds = 86400;

// Any value but the moves mode shares the time mode's key.
const char* storeKey(TrainingType type) {
    return type == MoveMode ? "EFE5B9A8-CBFD-4E84-8248-AA88F56D2AA3" : "A924C9B0-00D9-4F9E-B68F-8428FCD699D9";
}

}  // namespace

long Training::getDate(TrainingType type) {
    const std::optional<int64_t> day = parseDecimal(InfoUtils::getInstance()->stringForKey(kStore, storeKey(type)));
    return day ? static_cast<long>(*day) : 0;
}

bool Training::setDate(TrainingType type, long date, bool fromServer) {
    const std::string text = std::to_string(date);
    // The write comes first, so neither the server nor the listeners hear of a day that was not
    // kept.
    if (!InfoUtils::getInstance()->setStringForKey(kStore, storeKey(type), text)) return false;
    if (!fromServer) Server::change(TrainingDate, std::to_string(static_cast<int>(type)), text, true);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEvent);
    return true;
}

bool Training::isFreeGameDue(TrainingType type) {
    // With a server time of 200000 the limit is 113600: a stored day of 113599 is due, 113600 is
    // not yet.
    const int64_t now = Server::getServerTime();
    // Compared on the clock's side so that no stored value can overflow the sum.
    return now >= 1 && static_cast<int64_t>(getDate(type)) < now - kDaySeconds;
}

void Training::pass(TrainingType type, int lights, int score) {
    const Role* role = Role::getInstance();
    const RoleType inPlay = role->getNowRoleType();
    // The order is lights, score, player level, role, role level: "3,1200,15,2,4" is 3 lights and
    // 1200 points at level 15 with role 2 at level 4.
    const std::string value = std::to_string(lights) + "," + std::to_string(score) + "," +
                              std::to_string(role->getLevel()) + "," + std::to_string(static_cast<int>(inPlay)) +
                              "," + std::to_string(role->getRoleLevel(inPlay));
    Server::change(TrainingPass, std::to_string(static_cast<int>(type)), value, true);
}
