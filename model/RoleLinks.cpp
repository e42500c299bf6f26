/*
 * Keeps one replaceable callback per kind of progress and forwards reports to it. The callbacks
 * live in function-local statics, built on first use, so a link can be set before this file's
 * other statics would be ready. Setting a link replaces the former one, and an empty function
 * unsets it.
 */
#include "model/RoleLinks.h"

#include <utility>

namespace {

RoleLinks::LevelCounter& playerLevelLink() {
    static RoleLinks::LevelCounter link;
    return link;
}
RoleLinks::LevelCounter& unlockedRolesLink() {
    static RoleLinks::LevelCounter link;
    return link;
}
RoleLinks::UpgradeCounter& roleUpgradedLink() {
    static RoleLinks::UpgradeCounter link;
    return link;
}

}  // namespace

void RoleLinks::setPlayerLevelReached(LevelCounter counter) { playerLevelLink() = std::move(counter); }
void RoleLinks::setUnlockedRolesCounted(LevelCounter counter) { unlockedRolesLink() = std::move(counter); }
void RoleLinks::setRoleUpgraded(UpgradeCounter counter) { roleUpgradedLink() = std::move(counter); }

void RoleLinks::playerLevelReached(int level) {
    // Calling an empty std::function throws, so an unset link is tested first.
    if (playerLevelLink()) playerLevelLink()(level);
}
void RoleLinks::unlockedRolesCounted(int count) {
    if (unlockedRolesLink()) unlockedRolesLink()(count);
}
void RoleLinks::roleUpgraded() {
    if (roleUpgradedLink()) roleUpgradedLink()();
}
