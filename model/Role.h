#pragma once
// The player's growth: the player level with its experience, the levels and fragments of the
// roles, and the role in play, which with the player level gives every level its bonuses.
// Every change is stored in "Role" at once; level, experience, role levels and fragments are also
// queued for the server, the role in play stays on the device.
#include <cstdint>
#include <map>
#include <string>

#include "model/MaskedValue.h"
#include "model/PictureSize.h"
#include "model/RoleCosts.h"
#include "model/RoleType.h"

namespace engine {
class Node;
}

class Role {
public:
    // Made on first use from the store and kept for the whole run.
    static Role* getInstance();
    // Tests: frees the singleton; the next use reads the store again.
    static void destroyInstance();

    int getLevel() const;
    // Experience gathered within the current player level.
    int getNowExp() const;
    // Experience needed to leave the current level.
    int getUpgradeExp() const;
    // At most one level-up per call: experience beyond the next level's need waits for the next
    // call. Every call stores the experience and starts a synchronisation.
    void addExp(unsigned amount);

    // The role in play; DefaultRole while the chosen one is not owned.
    RoleType getNowRoleType() const;
    // Only an owned role can go into play (DefaultRole always is); sends "RoleInfoChange".
    void changeNowRoleType(RoleType role);

    // DefaultRole 1; the upgradable roles their level, 0 while locked; any other value 0.
    unsigned getRoleLevel(RoleType role) const;
    int getRoleGrade(RoleType role) const;
    int getRoleFragment(RoleType role) const;
    // DefaultRole: a gain spread at random over the five upgradable roles. An upgradable role:
    // `amount` read as a signed 32-bit change, so the role screen pays with a negated amount.
    // Refused (false, nothing changed) for other values, for a negative spread, for a payment that
    // would leave a count negative and for a count beyond 32 bits. Otherwise true when every store
    // write succeeded. Only the last role changed may start a synchronisation, and only with `syncNow`.
    bool addRoleFragment(unsigned amount, RoleType role, bool syncNow);
    RoleCost unlockRoleNeed(RoleType role) const;
    RoleCost upgradeRoleNeed(RoleType role) const;
    // One level up (from 0 this unlocks) for the upgradable roles; other values do nothing. The
    // cost is not charged here: the caller pays it first.
    void upgradeRole(RoleType role);

    // The level bonuses of the current player level and the role in play; null outputs are skipped.
    void property(float* collectMultiple, float* scoreMultiple, float* damageMultiple, int* bonusMoves,
                  int* bonusSeconds) const;
    // The same with `role` at `roleLevel` in play (the role screen's preview of the next level).
    void property(RoleType role, unsigned roleLevel, float* collectMultiple, float* scoreMultiple,
                  float* damageMultiple, int* bonusMoves, int* bonusSeconds) const;
    // A player level without a role.
    void property(unsigned playerLevel, float* collectMultiple, float* scoreMultiple, float* damageMultiple,
                  int* bonusMoves, int* bonusSeconds) const;

    // Store what the whole-state reload wrote straight into the fields (roles outside the
    // upgradable ones are skipped). No event, nothing queued. True when every write succeeded.
    bool saveLvAndExp();
    bool saveRolesLevel();
    bool saveRolesFragment();

    static std::string getRoleIntro(RoleType role);
    static std::string getRoleFragmentName(RoleType role);
    static std::string getRoleFragmentIntro(RoleType role);
    static std::string getRoleFragmentSpriteName(RoleType role, RoleSize size);
    // The role's figure from its timeline file, without touch listeners, sized for its place:
    // 280 × 316 points for Big (role screen), 73 × 90 for Middle and Small (lists). Autoreleased.
    static engine::Node* getRoleSprite(RoleType role, unsigned roleLevel, RoleSize size);

    MaskedValue level;
    MaskedValue exp;
    MaskedValue nowRoleType;
    // Levels of the upgradable roles that have one stored; absent or 0 means locked.
    std::map<RoleType, MaskedValue> roleLevels;
    // Fragments held by the upgradable roles; absent means 0.
    std::map<RoleType, MaskedValue> roleFragments;

private:
    Role();
    void showTipWhenAffordable(RoleType role) const;
};
