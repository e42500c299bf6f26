// "loadInvitee", "acceptInvitation" and "getreward": the invitation scheme's three requests.
#include "tools/devserver/Endpoints.h"

namespace devserver {

namespace {

// These words are the "result" values of the protocol. The switch has no default, so a compiler
// that warns about unhandled enumerators can point out a new outcome.
const char* resultName(PlayerStore::AcceptOutcome outcome) {
    switch (outcome) {
        case PlayerStore::AcceptOutcome::Accepted: return "ok";
        case PlayerStore::AcceptOutcome::AlreadyAccepted: return "did";
        case PlayerStore::AcceptOutcome::OwnCode: return "self";
        case PlayerStore::AcceptOutcome::NoSuchCode: return "no";
    }
    return "no";
}

}  // namespace

std::optional<std::string> loadInviteeReply(const PlayerStore& players, const std::string& me) {
    const auto state = players.invitationState(me);
    if (!state) return std::nullopt;
    // "invitee" tells whether this player has accepted a code, while "num" counts the players who
    // accepted this player's code.
    return writeJsonObject({{"status", "ok"},
                            {"num", std::to_string(state->invitees)},
                            {"invitee", state->acceptedCode ? "1" : "0"}});
}

std::optional<std::string> acceptInvitationReply(PlayerStore& players, const std::string& me,
                                                 const std::string& code) {
    const auto acceptance = players.acceptInvitation(me, code);
    if (!acceptance) return std::nullopt;
    // "status" is "ok" even when the code is refused; the outcome is told by "result" alone.
    Members reply{{"status", "ok"}, {"me", me}, {"result", resultName(acceptance->outcome)}};
    // Left out for "self" and "no", and also when the inviter has an empty nickname.
    if (!acceptance->inviterNickname.empty()) reply["inviter"] = acceptance->inviterNickname;
    return writeJsonObject(reply);
}

std::optional<std::string> getRewardReply(PlayerStore& players, const std::string& me) {
    // Asking already marks the invitees as paid, so an immediate repeat of the request answers
    // with "num" 0.
    const auto unpaid = players.collectInvitationRewards(me);
    if (!unpaid) return std::nullopt;
    return writeJsonObject({{"status", "ok"}, {"me", me}, {"num", std::to_string(*unpaid)}});
}

}  // namespace devserver
