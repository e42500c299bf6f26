/*
 * Looks up values in a player's copy and decides which request members count as progress.
 */
#include "tools/devserver/PlayerCopy.h"

#include <array>
#include <string_view>

namespace devserver {

std::string PlayerCopy::value(const std::string& member, const std::string& key,
                              const std::string& fallback) const {
    // Uses find at both levels, so reading never adds an empty group or key to the copy.
    const auto group = progress.find(member);
    if (group == progress.end()) return fallback;
    const auto entry = group->second.find(key);
    return entry == group->second.end() ? fallback : entry->second;
}

// Compares the exact name, letter case included; applyUpload ignores a member that is not listed
// here.
bool isUploadMember(const std::string& name) {
    static constexpr std::array<std::string_view, 16> kMembers = {
        "acrl", "acrw", "fishing", "ntrl", "ntrw", "prl", "prw", "props",
        "pl", "rf", "rl", "training", "trainingpass", "passed", "starrewarded", "player"};
    for (std::string_view member : kMembers) {
        if (member == name) return true;
    }
    return false;
}

}  // namespace devserver
