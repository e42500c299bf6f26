/*
 * Holds the player's growth in masked fields that serve as the working copy: the constructor fills
 * them from the store, and each change sets the field first, then writes the store, then queues
 * the server change where there is one. Reads answer from the fields alone. getRoleLevel is the
 * gate for ownership, with 0 for a locked or unknown role, and the choice of the role in play, its
 * bonuses and the tips all rest on it. The save methods serve code that has set the fields
 * directly.
 */
#include "model/Role.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "common/RandomDevice.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/core/Format.h"
#include "engine/timeline/CSLoader.h"
#include "model/Props.h"
#include "model/RoleAttributes.h"
#include "model/RoleFragmentSpread.h"
#include "model/RoleLinks.h"
#include "model/RolePictures.h"
#include "model/WholeDecimal.h"
#include "server/Server.h"

namespace {

const char* const kStore = "Role";
// These keys name progress already stored on devices. Under a changed key the old value is no
// longer found, and the constructor falls back to level 1, experience 0 or DefaultRole.
const char* const kLevelKey = "FEBFAB44-4F37-436C-BA0E-B62B6E120A74";
const char* const kExpKey = "E2A1A4D7-A59D-4294-A873-F8285595E338";
const char* const kNowRoleKey = "BC4C717C-D601-4880-9B29-576A9F539C8E";
const char* const kChangeEvent = "RoleInfoChange";

// A role without a case gives null, which readStored and store pass on unchecked, so callers first
// filter with isUpgradableRole or walk kUpgradableRoles. A new upgradable role needs a case here
// and in roleFragmentKey.
const char* roleLevelKey(RoleType role) {
    switch (role) {
        case TargetRole: return "EBDC1A45-3245-48D9-9C08-2BC98000C898";
        case ScoreRole: return "DE28AFE2-EDF3-48DD-9C01-01636EFE5E6E";
        case BossRole: return "B6D78371-ADE9-4771-BD86-62810E5B78F3";
        case MoveRole: return "C1EC2147-FFC6-472F-9D96-B2BA6F8BF5B9";
        case TimeRole: return "E7C86B37-6290-45BB-8046-7FE0A6D7F633";
        default: return nullptr;
    }
}

const char* roleFragmentKey(RoleType role) {
    switch (role) {
        case TargetRole: return "EAB1CBC7-07E8-4C97-BDB9-3104953EB1B9";
        case ScoreRole: return "E8E7538B-EE5D-4651-AFE4-1BF9990DF8F7";
        case BossRole: return "A3ADEE8F-DD14-48EA-BA84-AEE73CAFCDEE";
        case MoveRole: return "C8E09B8C-E518-4421-8876-57600B8A4578";
        case TimeRole: return "B618CFC2-615D-4890-9B3A-8AD64E70AEF7";
        default: return nullptr;
    }
}

// The empty answer keeps an unreadable text apart from a stored 0, so each caller can choose its
// own default.
std::optional<int32_t> readStored(const char* key) {
    return wholeDecimal<int32_t>(InfoUtils::getInstance()->stringForKey(kStore, key));
}

bool store(const char* key, int32_t value) {
    return InfoUtils::getInstance()->setStringForKey(kStore, key, std::to_string(value));
}

// Looks up without inserting, so asking about a locked role adds no entry to the map.
int32_t valueIn(const std::map<RoleType, MaskedValue>& values, RoleType role) {
    auto found = values.find(role);
    return found == values.end() ? 0 : found->second.value();
}

void sendChange() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kChangeEvent);
}

// Adding in 64 bits lets the sum pass the 32-bit limit before it is capped at 2147483647, where a
// 32-bit sum would overflow.
int32_t saturatedSum(int64_t a, int64_t b) {
    return static_cast<int32_t>(std::min<int64_t>(a + b, std::numeric_limits<int32_t>::max()));
}

Role*& instance() {
    static Role* role = nullptr;
    return role;
}

}  // namespace

Role* Role::getInstance() {
    if (!instance()) instance() = new Role();
    return instance();
}

void Role::destroyInstance() {
    delete instance();
    // Without this, getInstance would go on handing out the freed object.
    instance() = nullptr;
}

Role::Role() {
    // A text that is no whole number counts as absent; a number is taken as stored.
    level.setValue(readStored(kLevelKey).value_or(1));
    exp.setValue(readStored(kExpKey).value_or(0));
    nowRoleType.setValue(readStored(kNowRoleKey).value_or(DefaultRole));
    // A role with nothing readable stored gets no entry, which getRoleLevel and getRoleFragment
    // read as 0.
    for (RoleType role : kUpgradableRoles) {
        if (auto stored = readStored(roleLevelKey(role))) roleLevels[role].setValue(*stored);
        if (auto stored = readStored(roleFragmentKey(role))) roleFragments[role].setValue(*stored);
    }
}

int Role::getLevel() const { return level.value(); }

int Role::getNowExp() const { return exp.value(); }

// Level 1 needs 1 * 200 + 300 = 500 and level 10 needs 2300. The product is taken in 64 bits so
// that a huge stored level cannot overflow it.
int Role::getUpgradeExp() const { return saturatedSum(int64_t(level.value()) * 200, 300); }

void Role::addExp(unsigned amount) {
    const int32_t need = getUpgradeExp();
    exp.setValue(saturatedSum(exp.value(), amount));
    const int32_t surplus = exp.value() - need;
    // Reaching the need exactly is enough. At level 1 with 450 experience, adding 900 makes 1350,
    // which leaves level 2 with 850; that already exceeds the 700 needed there, so the next call
    // raises the level again, whatever its amount.
    if (surplus >= 0) {
        level.setValue(saturatedSum(level.value(), 1));
        exp.setValue(surplus);
        store(kLevelKey, level.value());
        // Queued without starting a synchronisation; the "exp" change at the end starts one when
        // both are in the queue.
        Server::change(PlayerLevel, "lv", std::to_string(level.value()), false);
        RoleLinks::playerLevelReached(level.value());
    }
    store(kExpKey, exp.value());
    Server::change(PlayerLevel, "exp", std::to_string(exp.value()), true);
}

RoleType Role::getNowRoleType() const {
    // A role in play that is not owned (a reload from the server locked it, or the store was
    // damaged) must give no bonus: the default role plays instead.
    const auto role = static_cast<RoleType>(nowRoleType.value());
    // A stored number that names no role also ends up here as level 0. The stored choice itself is
    // left alone, so the role is back in play once it is owned again.
    return getRoleLevel(role) > 0 ? role : DefaultRole;
}

void Role::changeNowRoleType(RoleType role) {
    if (getRoleLevel(role) == 0) return;
    nowRoleType.setValue(role);
    store(kNowRoleKey, role);
    sendChange();
}

unsigned Role::getRoleLevel(RoleType role) const {
    if (role == DefaultRole) return 1;
    if (!isUpgradableRole(role)) return 0;
    // A damaged level of -3 must read as locked; cast directly to unsigned it would become a level
    // above four billion.
    return static_cast<unsigned>(std::max(valueIn(roleLevels, role), 0));
}

int Role::getRoleGrade(RoleType role) const { return RoleCosts::grade(role, getRoleLevel(role)); }

// Unlike a level, a negative count is passed on as it is, and addRoleFragment allows for that.
int Role::getRoleFragment(RoleType role) const {
    return isUpgradableRole(role) ? valueIn(roleFragments, role) : 0;
}

// Works in two passes: the first computes and checks every new count, the second writes them. A
// refusal can therefore only happen while nothing has been changed yet.
bool Role::addRoleFragment(unsigned amount, RoleType role, bool syncNow) {
    // A caller that pays 5 passes 4294967291, which becomes -5 here.
    const auto change = static_cast<int32_t>(amount);
    std::map<RoleType, int32_t> changes;
    if (role == DefaultRole) {
        if (change < 0) return false;
        for (auto [gainer, count] : RoleFragmentSpread::spread(amount, RandomDevice::seed()))
            changes[gainer] = static_cast<int32_t>(count);
    } else if (isUpgradableRole(role)) {
        // A change of 0 leaves the list empty, so both loops are skipped and the answer is true
        // with nothing stored or queued.
        if (change != 0) changes[role] = change;
    } else {
        return false;
    }
    std::map<RoleType, int32_t> counts;
    for (auto [gainer, delta] : changes) {
        // Summed in 64 bits so that a count past the 32-bit limit is seen before it is narrowed.
        // With 3 held, a change of -5 gives -2 and is refused; with -4 held, a gain of 3 lands as
        // -1.
        const int64_t count = int64_t(getRoleFragment(gainer)) + delta;
        // Paying below zero is refused; a gain always lands, even on a count already below zero.
        if ((delta < 0 && count < 0) || count > std::numeric_limits<int32_t>::max()) return false;
        counts[gainer] = static_cast<int32_t>(count);
    }
    bool stored = true;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const auto [gainer, count] = *it;
        roleFragments[gainer].setValue(count);
        // The write stands before the && so that one failure does not skip the writes of the roles
        // after it.
        stored = store(roleFragmentKey(gainer), count) && stored;
        const bool last = std::next(it) == counts.end();
        Server::change(RoleFragment, std::to_string(gainer), std::to_string(count), syncNow && last);
        // Runs after payments too: the tip appears again if what is left still covers the role's
        // next cost.
        showTipWhenAffordable(gainer);
    }
    return stored;
}

void Role::showTipWhenAffordable(RoleType role) const {
    const bool locked = getRoleLevel(role) == 0;
    const RoleCost cost = locked ? unlockRoleNeed(role) : upgradeRoleNeed(role);
    for (auto [kind, count] : cost) {
        // Fragment in a cost means this role's own fragments, which are kept here; other kinds are
        // counted by Props. The comparison below is signed and 64 bits wide, so a negative holding
        // counts as short.
        const int64_t held = kind == Fragment ? getRoleFragment(role) : Props::numOfProps(kind);
        if (held < int64_t(count)) return;
    }
    LocalLanguage* language = LocalLanguage::getInstance();
    const std::string name = getRoleIntro(role);
    CommonUtils::showTips(locked ? language->localizedFormat("RoleCanUnlock", {name})
                                 : language->localizedFormat("RoleCanUpgrade", {name}));
}

RoleCost Role::unlockRoleNeed(RoleType role) const { return RoleCosts::unlockCost(role); }

RoleCost Role::upgradeRoleNeed(RoleType role) const { return RoleCosts::upgradeCost(role, getRoleLevel(role)); }

void Role::upgradeRole(RoleType role) {
    if (!isUpgradableRole(role)) return;
    // Built on getRoleLevel, so a missing or negative stored level counts as 0 and the role comes
    // out at level 1.
    const int32_t newLevel = saturatedSum(getRoleLevel(role), 1);
    roleLevels[role].setValue(newLevel);
    store(roleLevelKey(role), newLevel);
    Server::change(RoleLevel, std::to_string(role), std::to_string(newLevel), true);
    // Sent after the field and the store are updated, so a listener that asks for the level gets
    // the new one.
    sendChange();
    RoleLinks::roleUpgraded();
    // Entries are tested for a level because the map can also hold a role at 0, which its size
    // would count as unlocked.
    const auto unlocked = std::count_if(roleLevels.begin(), roleLevels.end(),
                                        [](const auto& entry) { return entry.second.value() != 0; });
    RoleLinks::unlockedRolesCounted(static_cast<int>(unlocked));
}

void Role::property(float* collectMultiple, float* scoreMultiple, float* damageMultiple, int* bonusMoves,
                    int* bonusSeconds) const {
    // Taken through getNowRoleType, not from the raw field, so that a chosen role that is not
    // owned brings no bonus.
    const RoleType role = getNowRoleType();
    property(role, getRoleLevel(role), collectMultiple, scoreMultiple, damageMultiple, bonusMoves, bonusSeconds);
}

// Takes the role and its level as given without asking whether the role is owned, but combines
// them with the player's current level.
void Role::property(RoleType role, unsigned roleLevel, float* collectMultiple, float* scoreMultiple,
                    float* damageMultiple, int* bonusMoves, int* bonusSeconds) const {
    RoleAttributes::forPlayerAndRole(static_cast<unsigned>(getLevel()), role, roleLevel)
        .writeTo(collectMultiple, scoreMultiple, damageMultiple, bonusMoves, bonusSeconds);
}

void Role::property(unsigned playerLevel, float* collectMultiple, float* scoreMultiple, float* damageMultiple,
                    int* bonusMoves, int* bonusSeconds) const {
    RoleAttributes::forPlayer(playerLevel).writeTo(collectMultiple, scoreMultiple, damageMultiple, bonusMoves,
                                                   bonusSeconds);
}

bool Role::saveLvAndExp() {
    const bool levelStored = store(kLevelKey, level.value());
    return store(kExpKey, exp.value()) && levelStored;
}

// Writes only the roles present in the map. To lock a role, set its entry to 0 instead of erasing
// it, or its old level stays in the store and is read at the next start.
bool Role::saveRolesLevel() {
    bool stored = true;
    for (const auto& [role, value] : roleLevels)
        if (isUpgradableRole(role)) stored = store(roleLevelKey(role), value.value()) && stored;
    return stored;
}

bool Role::saveRolesFragment() {
    bool stored = true;
    for (const auto& [role, value] : roleFragments)
        if (isUpgradableRole(role)) stored = store(roleFragmentKey(role), value.value()) && stored;
    return stored;
}

// The text key ends in the role's enum number, as in "RoleIntro_3", so renumbering RoleType would
// pair roles with each other's texts. showTipWhenAffordable uses this text as the role's name.
std::string Role::getRoleIntro(RoleType role) {
    return LocalLanguage::getInstance()->localizedString(engine::format("RoleIntro_%d", static_cast<int>(role)));
}

std::string Role::getRoleFragmentName(RoleType role) {
    return LocalLanguage::getInstance()->localizedString(
        engine::format("RoleFragmentName_%d", static_cast<int>(role)));
}

std::string Role::getRoleFragmentIntro(RoleType role) {
    return LocalLanguage::getInstance()->localizedString(
        engine::format("RoleFragmentIntro_%d", static_cast<int>(role)));
}

std::string Role::getRoleFragmentSpriteName(RoleType role, RoleSize size) {
    return RolePictures::fragmentSpriteName(role, size);
}

// The figure is made for the level passed in; one already on screen does not follow a later
// upgrade.
engine::Node* Role::getRoleSprite(RoleType role, unsigned roleLevel, RoleSize size) {
    engine::TimelineNode* figure = engine::CSLoader::createNode(RolePictures::figureFile(role, roleLevel, size));
    figure->removeAllListeners();
    figure->setContentSize(size == Big ? engine::Size(280, 316) : engine::Size(73, 90));
    return figure;
}
