#pragma once
// What unlocking and upgrading a role costs, and the tier of that cost table a role level falls
// in. Costs have the shape of rewards; Fragment means fragments of the role concerned.
#include <map>

#include "model/PropsType.h"
#include "model/RoleType.h"

using RoleCost = std::map<PropsType, unsigned>;

class RoleCosts {
public:
    // Level 0 → 1; empty for DefaultRole and values that name no role.
    static RoleCost unlockCost(RoleType role);
    // From `level` to the next; empty for DefaultRole and values that name no role.
    static RoleCost upgradeCost(RoleType role, unsigned level);
    // 0 .. 3: the column of the upgrade table that `level` uses; 0 for DefaultRole and others.
    static int grade(RoleType role, unsigned level);
};
