#pragma once
// What the invitation popup keeps on the device and how it reads the server's counts. Both values
// live in the store "Player", enciphered, and are never queued for the server: the reward for an
// accepted invitation is paid once per installation, and at most ten invitees are ever paid for.
#include <cstdint>
#include <optional>
#include <string>

namespace invitation_rewards {

constexpr unsigned kMostInvitees = 10;

// A count the server sent as a decimal text: nullopt unless it is a non-negative decimal.
std::optional<unsigned> parseCount(const std::string& text);
// The count shown and reported as the invitation achievement: at most ten.
unsigned shownInvitees(unsigned invitees);

// Whether the accepted-invitation reward was given on this installation.
bool acceptedRewardGiven();
// Records the time the reward was given; false when the store could not be written.
bool recordAcceptedReward(int64_t deviceTime);

// The invitees already paid for, read clamped to 0 .. 10 (absent or damaged counts as 0).
unsigned rewardedInvitees();
// How many of `newInvitees` may be paid now, with the stored count raised by that many; nullopt
// when the store could not be written (nothing is paid then). The stored count never goes down.
std::optional<unsigned> takeInvitees(unsigned newInvitees);

}  // namespace invitation_rewards
