#include "model/RoleFragmentSpread.h"

#include <array>
#include <random>
#include <utility>

std::map<RoleType, unsigned> RoleFragmentSpread::spread(unsigned amount, uint32_t seed) {
    std::array<RoleType, 5> order = {TargetRole, ScoreRole, BossRole, MoveRole, TimeRole};
    std::minstd_rand generator(seed);
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        std::uniform_int_distribution<size_t> pick(0, order.size() - 1 - i);
        const size_t j = pick(generator);
        if (j != 0) std::swap(order[i], order[i + j]);
    }
    // Dealing k = amount .. 1 to position k mod 5 gives every position amount / 5, and one more to
    // positions 1 .. amount mod 5; counted here rather than dealt one by one.
    const unsigned rounds = amount / 5, rest = amount % 5;
    std::map<RoleType, unsigned> gains;
    for (size_t position = 0; position < order.size(); ++position) {
        const unsigned count = rounds + (position >= 1 && position <= rest ? 1 : 0);
        if (count > 0) gains[order[position]] = count;
    }
    return gains;
}
