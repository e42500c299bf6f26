#include <map>
#include <vector>

#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "server/Server.h"
#include "server/ServerAccount.h"
#include "server/ServerReply.h"

namespace {

// The player id and join time a login reply carries when it passes every check.
struct LoginResult {
    std::string playerId;
    int64_t joinTime = 0;
};

std::optional<LoginResult> checkedLogin(const std::string& text) {
    const std::optional<ServerReply> reply = ServerReply::parse(text);
    if (!reply) return std::nullopt;
    const auto uid = reply->string("uid");
    const auto time = reply->string("time");
    const auto lt = reply->string("lt");
    if (!uid || !time || !lt || uid->empty() || time->empty()) return std::nullopt;
    const auto echoedTime = parseDecimal(*lt);
    if (!echoedTime || !isNearDeviceClock(*echoedTime, DeviceClock::now())) return std::nullopt;
    // The join time is stored as a decimal text: anything else is not a join time.
    const auto joinTime = parseDecimal(*time);
    if (!joinTime) return std::nullopt;
    return LoginResult{*uid, *joinTime};
}

// The callers waiting on the login in flight for each passport (by its generation). A login asked
// for while one of the same passport is out waits for that one's outcome: a second request would
// start a second synchronisation, which finds the first running and reports a failure although
// the login worked (the keep-alive starts logins of its own).
std::map<unsigned, std::vector<Server::ResultCallback>>& waitingForLogin() {
    static std::map<unsigned, std::vector<Server::ResultCallback>> waiting;
    return waiting;
}

void onLoginReply(bool accepted, const std::string& text, unsigned sentInGeneration) {
    std::vector<Server::ResultCallback> callbacks;
    if (const auto waiting = waitingForLogin().find(sentInGeneration); waiting != waitingForLogin().end()) {
        callbacks = std::move(waiting->second);
        waitingForLogin().erase(waiting);
    }
    auto reportAll = [callbacks](bool ok) {
        for (const Server::ResultCallback& callback : callbacks)
            if (callback) callback(ok);
    };
    const std::optional<LoginResult> result = accepted ? checkedLogin(text) : std::nullopt;
    // A login answered after a log-out or another passport change belongs to an account that is
    // gone.
    const bool applied = result && sentInGeneration == server_account::generation() &&
                         Server::setJoinTime(result->joinTime) &&
                         Server::setIDCode(result->playerId);
    if (!applied) {
        reportAll(false);
        return;
    }
    Server::syncInfo(reportAll);
}

}  // namespace

void Server::login(ResultCallback callback) {
    const unsigned generation = server_account::generation();
    const bool inFlight = waitingForLogin().count(generation) > 0;
    waitingForLogin()[generation].push_back(std::move(callback));
    if (inFlight) return;
    const Parameters members = {
        {"pt", std::to_string(getPassportType())},
        {"pa", getPassportAccount()},
        {"pn", CommonUtils::base64Encrypt(getPassportNickname(false).c_str())},
        {"pi", CommonUtils::base64Encrypt(getPassportImageUrl().c_str())},
        {"pf", "2"},
        {"lt", std::to_string(DeviceClock::now())},
    };
    connect("login", members,
            [generation](bool accepted, const std::string& text) { onLoginReply(accepted, text, generation); },
            false, true);
}
