/*
 * Remembers missing picture names in a set that detects repeats and a vector that keeps their
 * order; report and names share this state without a lock, so they belong on one thread.
 */
#include "engine/render/MissingPictures.h"

#include <unordered_set>

#include "engine/platform/JavaBridge.h"

namespace engine {

namespace {

struct Reported {
    std::unordered_set<std::string> seen;
    std::vector<std::string> order;
};

Reported& reported() {
    static Reported state;
    return state;
}

}  // namespace

void MissingPictures::report(const std::string& name) {
    if (name.empty() || !reported().seen.insert(name).second) return;
    reported().order.push_back(name);
    logDebug("pictures", "missing picture: " + name);
}

const std::vector<std::string>& MissingPictures::names() { return reported().order; }

}  // namespace engine
