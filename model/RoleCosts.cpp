/*
 * Looks up role prices by sorting the role into one of two groups and its level into one of four
 * tiers. All three functions use the same two group tests, so a role in neither group costs
 * nothing and has grade 0.
 */
#include "model/RoleCosts.h"

namespace {

// The collecting, scoring and boss roles climb in long tiers; the move and time roles, whose
// bonus grows faster, in short ones.
bool hasLongTiers(RoleType role) { return role == TargetRole || role == ScoreRole || role == BossRole; }
bool hasShortTiers(RoleType role) { return role == MoveRole || role == TimeRole; }

}  // namespace

int RoleCosts::grade(RoleType role, unsigned level) {
    // Upper bounds are inclusive: level 10 is still grade 0, level 11 is grade 1, and everything
    // above 30 stays at 3.
    if (hasLongTiers(role)) return level <= 10 ? 0 : level <= 20 ? 1 : level <= 30 ? 2 : 3;
    if (hasShortTiers(role)) return level <= 3 ? 0 : level <= 7 ? 1 : level <= 12 ? 2 : 3;
    return 0;
}

RoleCost RoleCosts::unlockCost(RoleType role) {
    if (hasLongTiers(role)) return {{Fragment, 200}};
    if (hasShortTiers(role)) return {{Fragment, 400}};
    return {};
}

RoleCost RoleCosts::upgradeCost(RoleType role, unsigned level) {
    static const RoleCost kLong[4] = {
        {{Fragment, 100}},
        {{Coin, 5000}, {Fragment, 150}},
        {{Diamond, 50}, {Fragment, 200}},
        {{Diamond, 100}, {Fragment, 300}},
    };
    static const RoleCost kShort[4] = {
        {{Fragment, 200}},
        {{Coin, 10000}, {Fragment, 300}},
        {{Diamond, 100}, {Fragment, 400}},
        {{Diamond, 200}, {Fragment, 600}},
    };
    // The index is in bounds because grade returns 0 .. 3. TargetRole at level 11 takes row 1:
    // 5000 coins and 150 fragments.
    if (hasLongTiers(role)) return kLong[grade(role, level)];
    if (hasShortTiers(role)) return kShort[grade(role, level)];
    return {};
}
