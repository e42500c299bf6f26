/*
 * Reads and changes item counts kept as decimal text in a key-value store. A change finds the
 * kind's key in the props table, reads the old count, checks the new one, writes it, queues it for
 * the server and only then sends the event. Fragment gains leave this path at once and go to the
 * roles. Since no count is cached, a listener that reads the count during the event already gets
 * the new value.
 */
#include "model/Props.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/core/Format.h"
#include "model/Achievement.h"
#include "model/PropsTable.h"
#include "model/Role.h"
#include "model/Task.h"
#include "server/Server.h"

namespace {

const char* const kStore = "Props";

// Used while the store holds no text for a kind. A stored "0" is a real count and does not bring
// the start value back.
int startValue(PropsType type) {
    switch (type) {
        case Coin: return 5000;
        case Diamond: return 50;
        default: return 0;
    }
}

// Leading white space and a sign are accepted and the digits end at the first other character.
// No digits, or a number beyond 32 bits, is no number: 0.
int parseCount(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    // The index moves past the sign in the same step, so " -12abc" goes on at the 1 and ends as
    // -12.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at == text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return 0;
    int64_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        // The bound is one above the 32-bit maximum because the sign is applied later:
        // "-2147483648" must pass here, while "2147483648" is turned down after the loop. Checking
        // at each digit also keeps a very long number from overflowing the 64-bit value.
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) return 0;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int>(value);
}

void announce(const std::string& key) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(key);
}

}  // namespace

std::string Props::getTheKey(PropsType type) {
    const PropsFacts* facts = propsFacts(type);
    return facts ? facts->key : "";
}

int Props::numOfProps(PropsType type) {
    const std::string key = getTheKey(type);
    if (key.empty()) return 0;
    const std::string text = InfoUtils::getInstance()->stringForKey(kStore, key);
    return text.empty() ? startValue(type) : parseCount(text);
}

bool Props::changeNumOfProps(PropsType type, int delta, bool syncNow) {
    // The roles spread a fragment gain over the roles that collect fragments.
    if (type == Fragment)
        return delta > 0 && Role::getInstance()->addRoleFragment(static_cast<unsigned>(delta), DefaultRole, false);

    const std::string key = getTheKey(type);
    if (key.empty()) return false;
    // Worked out in 64 bits: a gain past the 32-bit range is refused rather than wrapped.
    const int64_t count = int64_t(numOfProps(type)) + delta;
    // With 3 held, a change of -5 gives -2 and is refused before anything is written, so spending
    // more than is held has no partial effect.
    if (count < 0 || count > std::numeric_limits<int32_t>::max()) return false;

    const std::string text = std::to_string(count);
    // The write comes first: if it fails, the server queue, the achievement and task counts and
    // the event are all left alone. The server is sent the new total, not the difference.
    if (!InfoUtils::getInstance()->setStringForKey(kStore, key, text)) return false;
    Server::change(PropsNum, std::to_string(static_cast<int>(type)), text, syncNow);

    if (delta < 0) {
        // Spent diamonds are reported as a positive amount, so a delta of -30 adds 30.
        if (type == Diamond) Server::addUsedDiamonds(static_cast<unsigned>(-int64_t(delta)));
        // One booster use per spending call, whatever the amount.
        if (type >= Anchor) {
            // The test relies on the enum's numbers: the life items end at 13 and the boosters
            // start at 14. A new kind numbered 14 or higher would count as a booster here.
            Achievement::getInstance()->realizeAchievement(PropsAchievement, 1);
            Task::getInstance()->realizeTask(PropsTask, 1);
        }
    }
    announce(key);
    return true;
}

bool Props::changeNumOfProps(const std::map<PropsType, unsigned>& reward) {
    // A count beyond the signed range would turn the grant into a charge, so it is left out; the
    // last entry granted asks for the synchronisation.
    auto grantable = [](const auto& entry) { return entry.second <= unsigned(std::numeric_limits<int>::max()); };
    // Searches from the back, so an oversized final entry does not take the synchronisation with
    // it. If no entry is grantable this is rend(), which the loop never dereferences because it
    // tests grantable first.
    const auto last = std::find_if(reward.rbegin(), reward.rend(), grantable);
    bool granted = true;
    for (const auto& entry : reward) {
        if (grantable(entry))
            granted = changeNumOfProps(entry.first, static_cast<int>(entry.second), &entry == &*last) && granted;
    }
    // The call stands before "&& granted" in the loop, so one refused entry does not keep the
    // later ones from being granted.
    return granted;
}

void Props::setNum(PropsType type, unsigned count) {
    const std::string key = getTheKey(type);
    if (key.empty()) return;
    // The event goes out only after a successful write, so listeners do not redraw for a count
    // that was not stored.
    if (InfoUtils::getInstance()->setStringForKey(kStore, key, std::to_string(count))) announce(key);
}

bool Props::resetAllProps() { return InfoUtils::getInstance()->clearFile(kStore); }

void Props::price(PropsType type, unsigned* coins, unsigned* diamonds) {
    const PropsFacts* facts = propsFacts(type);
    if (coins) *coins = facts ? facts->coins : 0;
    if (diamonds) *diamonds = facts ? facts->diamonds : 0;
}

std::string Props::getSpriteName(PropsType type, PropsSize size) {
    const PropsFacts* facts = propsFacts(type);
    if (!facts) return "";
    switch (size) {
        case Big: return std::string("window-bag-") + facts->bagWord + ".png";
        case Middle:
        case Small: return std::string("common-rewards-") + facts->rewardsWord + ".png";
    }
    // Reached only for a size value outside the three cases.
    return "";
}

std::string Props::getName(PropsType type) {
    // The enum number is part of the text key: Coin (1) looks up "PropsName_1".
    return LocalLanguage::getInstance()->localizedString(engine::format("PropsName_%d", static_cast<int>(type)));
}

std::string Props::getIntro(PropsType type) {
    return LocalLanguage::getInstance()->localizedString(engine::format("PropsIntro_%d", static_cast<int>(type)));
}
