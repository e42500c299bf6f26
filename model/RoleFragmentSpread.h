#pragma once
// How a gain of plain fragments is shared out over the five roles that collect them: the roles
// are shuffled and dealt the fragments one by one, so each gets amount / 5 or one more.
#include <cstdint>
#include <map>

#include "model/RoleType.h"

class RoleFragmentSpread {
public:
    // The fragments each role gets from `amount`, drawn with a minimal-standard generator seeded
    // with `seed` (1 .. 2147483646). Roles that get none are left out.
    static std::map<RoleType, unsigned> spread(unsigned amount, uint32_t seed);
};
