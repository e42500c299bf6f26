/*
 * Turns a seed and two platform flags into an ordered list of six kinds by shuffling a pool and
 * taking its front.
 */
#include "model/TaskDraw.h"

#include <random>
#include <utility>

namespace task_draw {

std::vector<TaskType> dailyKinds(uint32_t seed, bool withRate, bool withShare) {
    std::vector<TaskType> kinds;
    if (withRate) kinds.push_back(RateTask);
    if (withShare) kinds.push_back(ShareTask);

    std::vector<TaskType> pool;
    for (int32_t type = MagicTask; type <= InviteTask; ++type) pool.push_back(static_cast<TaskType>(type));
    // Position i takes a uniform pick among itself and the positions after it.
    std::minstd_rand generator(seed);
    for (size_t i = 0; i + 1 < pool.size(); ++i) {
        std::uniform_int_distribution<size_t> pick(0, pool.size() - 1 - i);
        const size_t j = pick(generator);
        if (j != 0) std::swap(pool[i], pool[i + j]);
    }

    // With both flags set three drawn kinds are added, with neither five; the pool holds twelve
    // kinds, so it cannot run out.
    for (size_t i = 0; kinds.size() < 5 && i < pool.size(); ++i) kinds.push_back(pool[i]);
    kinds.push_back(RewardsTask);
    return kinds;
}

}  // namespace task_draw
