/*
 * Turns one decoded request into the JSON text of its reply. answerRequest picks a handler by
 * endpoint name; a handler reads its arguments through member, asks the PlayerStore for data or a
 * change, and answers with refusal when the store finds nothing to serve. The handlers keep no
 * state of their own: what lasts between requests lives in the store, which does its own locking.
 */
#include "tools/devserver/Endpoints.h"

namespace devserver {

namespace {

// A missing member reads as "", the same as one sent empty, so callers test for emptiness rather
// than presence.
std::string member(const Members& request, const std::string& name) {
    const auto it = request.find(name);
    return it == request.end() ? std::string() : it->second;
}

std::string refusal() { return writeJsonObject({{"status", "fail"}}); }

std::string handshake(const Members& request, int64_t now) {
    return writeJsonObject({{"status", "ok"},
                            {"time", std::to_string(now)},
                            {"did", member(request, "did")},
                            {"lt", member(request, "lt")}});
}

std::string login(PlayerStore& players, const Members& request, int64_t now) {
    const std::string account = member(request, "pa");
    // Only the account is required; the other login members may be empty and are stored as they
    // come.
    if (account.empty()) return refusal();
    const PlayerCopy copy = players.login(member(request, "pt"), account, member(request, "pn"),
                                          member(request, "pi"), now);
    // "time" is the copy's join time, so a returning player gets the moment of the first login,
    // not `now`.
    return writeJsonObject({{"status", "ok"},
                            {"uid", copy.uid},
                            {"time", std::to_string(copy.joinTime)},
                            {"lt", member(request, "lt")}});
}

// Reports the token the server holds now; a token sent with the request is not compared here, only
// in syncInfo.
std::string tokenCheck(const PlayerStore& players, const Members& request) {
    const std::string uid = member(request, "uid");
    const auto copy = players.player(uid);
    if (!copy) return refusal();
    return writeJsonObject(
        {{"status", "ok"}, {"uid", uid}, {"lt", member(request, "lt")}, {"token", copy->token}});
}

std::string syncInfo(PlayerStore& players, const Members& request, int64_t now) {
    // The whole request is handed over as the upload; its "uid" and "token" are not stored as
    // progress because isUploadMember does not list them.
    const auto token =
        players.applyUpload(member(request, "uid"), member(request, "token"), request, now);
    if (!token) return refusal();
    return writeJsonObject({{"status", "ok"}, {"token", *token}});
}

std::string loadInfo(const PlayerStore& players, const Members& request) {
    const auto copy = players.player(member(request, "uid"));
    return copy ? loadInfoReply(*copy, players.inviterName(*copy)) : refusal();
}

}  // namespace

std::optional<std::string> answerRequest(PlayerStore& players, const std::string& endpoint,
                                         const Members& request, int64_t now) {
    if (endpoint == "handshake") return handshake(request, now);
    if (endpoint == "login") return login(players, request, now);
    if (endpoint == "tokencheck") return tokenCheck(players, request);
    if (endpoint == "syncinfo") return syncInfo(players, request, now);
    if (endpoint == "loadinfo") return loadInfo(players, request);
    if (endpoint == "loadRank") return loadRankReply(players, member(request, "level"), member(request, "uid"));
    // nullopt from this builder and the two invitation builders below means an unknown player. It
    // has to become a refusal here, since nullopt from answerRequest means an unknown endpoint.
    if (endpoint == "loadInvitee") return loadInviteeReply(players, member(request, "me")).value_or(refusal());
    if (endpoint == "acceptInvitation") {
        return acceptInvitationReply(players, member(request, "me"), member(request, "code")).value_or(refusal());
    }
    if (endpoint == "getreward") return getRewardReply(players, member(request, "me")).value_or(refusal());
    return std::nullopt;
}

}  // namespace devserver
