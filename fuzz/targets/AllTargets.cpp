/*
 * Pairs the targets' names with their functions in one table, built on the first call and shared
 * afterwards, and aborts after printing what a target found broken.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

namespace fuzz_targets {

const std::vector<NamedTarget>& all() {
    static const std::vector<NamedTarget> targets = {
        {"plist", plist},           {"tilemap", tileMap}, {"server_body", serverBody}, {"server_json", serverJson},
        {"zip", zip},               {"settings", settings}, {"store", store},
    };
    return targets;
}

void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz target finding: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz_targets
