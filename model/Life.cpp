/*
 * Reads and writes the player's lives in the local store and turns the stored moment of a full set
 * into lives, waits and countdowns. Spending or giving a life takes the time once, derives wait
 * and period from it, lets LifeRules do the arithmetic, then stores the result, adjusts the local
 * notification and sends the change event. Local writes are also queued for the server.
 */
#include "model/Life.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "model/LifeRules.h"
#include "server/Server.h"
#include "server/ServerReply.h"

namespace {

const char* const kStore = "Player";
// Doubles as the identifier of the local notification, so scheduling and cancelling must both use
// it.
const char* const kEvent = "LifeChange";

// The same value under two names: its key in the local store and its name in a change sent to the
// server.
struct LifeValue {
    const char* storeKey;
    const char* changeKey;
};
const LifeValue kFullLivesTime{"ECDA3A7F-6BFA-4676-AEFF-920AB7A9F31D", "fulllivestime"};
const LifeValue kExtraLives{"CC5DEB0B-6C31-42B9-AF0F-918545AA147E", "extralives"};
const LifeValue kInfiniteEnd{"E134784E-F699-40DD-B333-9D26F509F427", "infinitetime"};
const LifeValue kFastFullEnd{"DD105336-2FF4-46BB-8BF4-D5D76115572D", "fastfulltime"};

bool infiniteJustBought = false;
bool fastFullJustBought = false;

std::optional<int64_t> readNumber(const LifeValue& value) {
    return parseDecimal(InfoUtils::getInstance()->stringForKey(kStore, value.storeKey));
}

// The store is written first; if that fails, nothing is queued. Values that came from the server
// are not sent back to it.
bool store(const LifeValue& value, const std::string& text, bool fromServer) {
    if (!InfoUtils::getInstance()->setStringForKey(kStore, value.storeKey, text)) return false;
    if (!fromServer) Server::change(PlayerInfo, value.changeKey, text, true);
    return true;
}

void announce() { engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEvent); }

void scheduleFullNotice(long delay) {
    CommonUtils::scheduleLocalNotificationOnce(kEvent,
                                               LocalLanguage::getInstance()->localizedString("LivesRenewFullAlertBody"),
                                               delay);
}

int periodAt(long now) { return now < Life::getFastFullLivesTime() ? LifeRules::kFastPeriod : LifeRules::kNormalPeriod; }

// Reading can also write: a wait that is too long is shortened in the store and queued as a local
// change. The -1 for a missing value counts as full in the callers.
long secondsUntilFullAt(long now) {
    const std::optional<int64_t> fullAt = readNumber(kFullLivesTime);
    if (!fullAt) return -1;
    long wait = 0;
    // A time far in the past is simply full, whatever its distance.
    if (__builtin_sub_overflow(*fullAt, now, &wait)) return std::numeric_limits<long>::min();
    if (wait > LifeRules::kLongestWait) {
        Life::setRenewFullLivesTime(now + LifeRules::kLongestWait, false);
        return LifeRules::kLongestWait;
    }
    return wait;
}

}  // namespace

long Life::getNowTime() {
    const int64_t serverTime = Server::getServerTime();
    return serverTime >= 1 ? serverTime : DeviceClock::now();
}

int Life::getMaxLives() { return LifeRules::kMaxLives; }

int Life::getPeriodicTime() { return periodAt(getNowTime()); }

long Life::getRenewFullLivesTime() { return secondsUntilFullAt(getNowTime()); }

int Life::getLives() {
    // One reading of the clock serves both wait and period, so they describe the same moment.
    const long now = getNowTime();
    const long wait = secondsUntilFullAt(now);
    const int regenerating = LifeRules::regeneratingLives(wait, periodAt(now));
    // Added in 64 bits, since five more on a count near the int limit would overflow.
    return static_cast<int>(std::min<int64_t>(int64_t(regenerating) + getExtraLives(), std::numeric_limits<int>::max()));
}

int Life::getExtraLives() {
    const int64_t count = readNumber(kExtraLives).value_or(0);
    return count < 0 || count > std::numeric_limits<int>::max() ? 0 : static_cast<int>(count);
}

long Life::getInfiniteLivesTime() { return readNumber(kInfiniteEnd).value_or(0); }

long Life::getFastFullLivesTime() { return readNumber(kFastFullEnd).value_or(0); }

bool Life::setRenewFullLivesTime(long time, bool fromServer) {
    return store(kFullLivesTime, std::to_string(time), fromServer);
}

bool Life::setExtraLives(int count, bool fromServer) { return store(kExtraLives, std::to_string(count), fromServer); }

bool Life::setInfiniteLivesTime(long time, bool fromServer) {
    const bool stored = store(kInfiniteEnd, std::to_string(time), fromServer);
    // Armed only by a successful local write, so a value loaded from the server triggers no
    // confirmation.
    if (stored && !fromServer) infiniteJustBought = true;
    return stored;
}

bool Life::setFastFullLivesTime(long time, bool fromServer) {
    const bool stored = store(kFastFullEnd, std::to_string(time), fromServer);
    if (stored && !fromServer) fastFullJustBought = true;
    return stored;
}

// Reading clears the flag, so a second call returns false.
bool Life::justPurchasedInfinite() { return std::exchange(infiniteJustBought, false); }

bool Life::justPurchasedFastFull() { return std::exchange(fastFullJustBought, false); }

bool Life::useOneLife() {
    const long now = getNowTime();
    if (now < getInfiniteLivesTime()) return true;

    const long wait = secondsUntilFullAt(now);
    const int period = periodAt(now);
    const int extra = getExtraLives();
    if (LifeRules::regeneratingLives(wait, period) + extra <= 0) return false;

    if (extra <= 0) {
        // A full set starts its wait from now, not from the past moment it filled. With period
        // 900, a wait of -300 gives 900 and four lives; a wait of 1000 (three lives) gives 1900
        // and two. As at least one life was back, the result stays within five periods.
        const long delay = std::max(wait, 0L) + period;
        if (!setRenewFullLivesTime(now + delay, false)) return false;
        scheduleFullNotice(delay);
    } else if (!setExtraLives(extra - 1, false)) {
        return false;
    }
    announce();
    return true;
}

void Life::addLife(int count) {
    // The old notice no longer fits the new wait; one is scheduled again below if some wait
    // remains.
    CommonUtils::cancelLocalNotification(kEvent);
    const long now = getNowTime();
    const long wait = secondsUntilFullAt(now);

    int leftOver = std::max(count, 0);
    if (wait > 0) {
        // With 1000 s to wait, period 900 and three lives, two bring the wait to -800 and one is
        // left over as an extra life.
        const LifeRules::Refill refill = LifeRules::refill(wait, periodAt(now), count);
        leftOver = refill.livesLeftOver;
        // Once full, the stored time lies in the past.
        if (setRenewFullLivesTime(now + refill.secondsUntilFull, false) && refill.secondsUntilFull > 0)
            scheduleFullNotice(refill.secondsUntilFull);
    }
    if (leftOver > 0) {
        // Held in 32 bits: a huge gift tops the count out instead of wrapping it negative.
        const int64_t extra = std::min<int64_t>(int64_t(getExtraLives()) + leftOver, std::numeric_limits<int>::max());
        setExtraLives(static_cast<int>(extra), false);
    }
    announce();
}

void Life::renewOneLife() {
    // useOneLife took nothing during the window, so there is nothing to give back.
    if (getNowTime() < getInfiniteLivesTime()) return;
    addLife(1);
}

void Life::renewFullLives() {
    // A full-lives time of now means no wait, hence all five; extra lives stay as they are.
    if (!setRenewFullLivesTime(getNowTime(), false)) return;
    announce();
    CommonUtils::cancelLocalNotification(kEvent);
}

std::string Life::renewLifeTimeFormat(long secondsUntilFull) {
    return LifeRules::countdownText(secondsUntilFull, getPeriodicTime());
}
