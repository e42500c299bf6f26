/*
 * Answers what a player holds against a role cost and takes that cost from two stores: Role keeps
 * the fragments, Props every other kind. The same lookup serves the shortfall check and the
 * snapshot that a payment makes before its first write. Paying does not test for a shortfall, so
 * the caller runs that check first.
 */
#include "screens/RoleCostPayment.h"

#include <vector>

#include "model/Props.h"
#include "model/Role.h"

namespace {

bool changeHeld(RoleType role, PropsType type, int delta, bool syncNow) {
    // A delta of -3 arrives as 4294967293 with a 32-bit unsigned, which lowers an unsigned count
    // by 3 when added.
    if (type == Fragment) return Role::getInstance()->addRoleFragment(static_cast<unsigned>(delta), role, syncNow);
    return Props::changeNumOfProps(type, delta, syncNow);
}

}  // namespace

unsigned heldForRoleCost(RoleType role, PropsType type) {
    const int held = type == Fragment ? Role::getInstance()->getRoleFragment(role) : Props::numOfProps(type);
    return held > 0 ? static_cast<unsigned>(held) : 0;
}

std::optional<RoleCostShortfall> firstRoleCostShortfall(RoleType role, const RoleCost& cost) {
    for (const auto& [type, count] : cost) {
        const unsigned held = heldForRoleCost(role, type);
        if (held < count) return RoleCostShortfall{type, count - held};
    }
    return std::nullopt;
}

bool payRoleCost(RoleType role, const RoleCost& cost) {
    std::vector<std::pair<PropsType, unsigned>> before;
    for (const auto& [type, count] : cost) before.emplace_back(type, heldForRoleCost(role, type));
    size_t left = cost.size();
    for (const auto& [type, count] : cost) {
        if (changeHeld(role, type, -static_cast<int>(count), --left == 0)) continue;
        // Back to the counts before the payment; a refused fragment write may already have
        // lowered the count held in memory.
        for (size_t i = 0; i < before.size(); ++i) {
            const auto [kind, held] = before[i];
            // Signed, since a count may lie on either side: 10 before and 7 now gives 3, while an
            // untouched entry gives 0 and is not written.
            const int64_t missing = int64_t(held) - int64_t(heldForRoleCost(role, kind));
            if (missing != 0) changeHeld(role, kind, static_cast<int>(missing), i + 1 == before.size());
        }
        return false;
    }
    return true;
}
