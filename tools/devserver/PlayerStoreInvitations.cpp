// The invitation scheme on the server's side: who accepted whose code, and how many of a player's
// invitees have been paid for.
#include <algorithm>
#include <cctype>

#include "tools/devserver/PlayerStore.h"

namespace devserver {

namespace {

// The cast to unsigned char is required: tolower is undefined for negative values other than EOF,
// and a plain char may be negative.
bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Counts by scanning all copies, so no separate counter can drift from the accepted codes. It
// takes no lock itself; the caller must hold _mutex. An exact comparison is enough because
// acceptInvitation stores a code only after finding it as an id.
unsigned PlayerStore::inviteesOf(const std::string& uid) const {
    return static_cast<unsigned>(std::count_if(_players.begin(), _players.end(),
                                               [&](const auto& entry) { return entry.second.acceptedCode == uid; }));
}

std::optional<PlayerStore::InvitationState> PlayerStore::invitationState(const std::string& uid) const {
    std::lock_guard lock(_mutex);
    const auto it = _players.find(uid);
    if (it == _players.end()) return std::nullopt;
    return InvitationState{inviteesOf(uid), !it->second.acceptedCode.empty()};
}

std::optional<PlayerStore::Acceptance> PlayerStore::acceptInvitation(const std::string& uid,
                                                                     const std::string& code) {
    std::lock_guard lock(_mutex);
    const auto me = _players.find(uid);
    if (me == _players.end()) return std::nullopt;
    // Checked before the lookup, so a player's own id in another letter case is reported as
    // OwnCode rather than NoSuchCode.
    if (equalIgnoringCase(code, uid)) return Acceptance{AcceptOutcome::OwnCode, ""};
    const auto owner = _players.find(code);
    // This comes before the check for an earlier acceptance, so an unknown code gives NoSuchCode
    // even to a player who has already accepted one.
    if (owner == _players.end()) return Acceptance{AcceptOutcome::NoSuchCode, ""};
    // A player accepts one code for good. The nickname reported is that of the earlier inviter,
    // not of the owner of the code just sent, and is "" if that inviter is no longer in the store.
    if (!me->second.acceptedCode.empty()) {
        const auto earlier = _players.find(me->second.acceptedCode);
        return Acceptance{AcceptOutcome::AlreadyAccepted,
                          earlier == _players.end() ? std::string() : earlier->second.nickname};
    }
    me->second.acceptedCode = code;
    save();
    return Acceptance{AcceptOutcome::Accepted, owner->second.nickname};
}

std::optional<unsigned> PlayerStore::collectInvitationRewards(const std::string& uid) {
    std::lock_guard lock(_mutex);
    const auto me = _players.find(uid);
    if (me == _players.end()) return std::nullopt;
    const unsigned invitees = inviteesOf(uid);
    // With 3 invitees and 1 already paid, the result is 2 and the paid count becomes 3; the next
    // call returns 0. The comparison keeps the unsigned subtraction from wrapping when the stored
    // count is the higher one.
    const unsigned unpaid = invitees > me->second.invitationRewarded ? invitees - me->second.invitationRewarded : 0;
    // With nothing to pay the copy is unchanged, so the state file is not rewritten.
    if (unpaid > 0) {
        me->second.invitationRewarded = invitees;
        save();
    }
    return unpaid;
}

// Takes _mutex itself, so it must not be called from a method that already holds it.
std::string PlayerStore::inviterName(const PlayerCopy& copy) const {
    if (copy.acceptedCode.empty()) return "";
    std::lock_guard lock(_mutex);
    const auto inviter = _players.find(copy.acceptedCode);
    if (inviter == _players.end() || inviter->second.nickname.empty()) return copy.acceptedCode;
    return inviter->second.nickname;
}

}  // namespace devserver
