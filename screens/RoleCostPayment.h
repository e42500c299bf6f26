#pragma once
// Paying a role's unlock or upgrade cost: what the player holds of each entry, the first entry
// short, and a payment that is all or nothing.
#include <optional>

#include "model/RoleCosts.h"

struct RoleCostShortfall {
    PropsType type;
    unsigned missing;
};

// The role's own fragments for Fragment, the item count for any other kind.
unsigned heldForRoleCost(RoleType role, PropsType type);
// The first entry in key order that the player cannot pay, with how many are missing.
std::optional<RoleCostShortfall> firstRoleCostShortfall(RoleType role, const RoleCost& cost);
// Takes every entry in key order, asking for one synchronisation with the last. At the first
// entry refused (a store write that failed) the entries already taken are given back and the
// answer is false, so the caller does not upgrade.
bool payRoleCost(RoleType role, const RoleCost& cost);
