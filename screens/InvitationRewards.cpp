#include "screens/InvitationRewards.h"

#include <algorithm>

#include "common/InfoUtils.h"
#include "server/ServerReply.h"

namespace invitation_rewards {

namespace {
const char* const kStore = "Player";
const char* const kAcceptedRewardTime = "F79374AC-1607-4C26-846F-1AC3E43D0D38";
const char* const kRewardedInvitees = "E2B402D8-F5D3-4065-B894-E62687FFC7AB";
}  // namespace

std::optional<unsigned> parseCount(const std::string& text) {
    const auto value = parseDecimal(text);
    if (!value || *value < 0 || text.front() == '-') return std::nullopt;
    return static_cast<unsigned>(std::min<int64_t>(*value, UINT32_MAX));
}

unsigned shownInvitees(unsigned invitees) { return std::min(invitees, kMostInvitees); }

bool acceptedRewardGiven() { return !InfoUtils::getInstance()->stringForKey(kStore, kAcceptedRewardTime).empty(); }

bool recordAcceptedReward(int64_t deviceTime) {
    return InfoUtils::getInstance()->setStringForKey(kStore, kAcceptedRewardTime, std::to_string(deviceTime));
}

unsigned rewardedInvitees() {
    const auto stored = parseDecimal(InfoUtils::getInstance()->stringForKey(kStore, kRewardedInvitees));
    if (!stored) return 0;
    return static_cast<unsigned>(std::clamp<int64_t>(*stored, 0, kMostInvitees));
}

std::optional<unsigned> takeInvitees(unsigned newInvitees) {
    const unsigned rewarded = rewardedInvitees();
    const unsigned paid = std::min(newInvitees, kMostInvitees - rewarded);
    if (!InfoUtils::getInstance()->setStringForKey(kStore, kRewardedInvitees, std::to_string(rewarded + paid))) {
        return std::nullopt;
    }
    return paid;
}

}  // namespace invitation_rewards
