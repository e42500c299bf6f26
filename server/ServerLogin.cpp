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

void onLoginReply(bool accepted, const std::string& text, unsigned sentInGeneration,
                  const Server::ResultCallback& callback) {
    const std::optional<LoginResult> result = accepted ? checkedLogin(text) : std::nullopt;
    // A login answered after a log-out or another passport change belongs to an account that is
    // gone. Two logins of one passport may overlap (the keep-alive retries): both count.
    const bool applied = result && sentInGeneration == server_account::generation() &&
                         Server::setJoinTime(result->joinTime) &&
                         Server::setIDCode(result->playerId);
    if (!applied) {
        if (callback) callback(false);
        return;
    }
    Server::syncInfo(callback);
}

}  // namespace

void Server::login(ResultCallback callback) {
    const Parameters members = {
        {"pt", std::to_string(getPassportType())},
        {"pa", getPassportAccount()},
        {"pn", CommonUtils::base64Encrypt(getPassportNickname(false).c_str())},
        {"pi", CommonUtils::base64Encrypt(getPassportImageUrl().c_str())},
        {"pf", "2"},
        {"lt", std::to_string(DeviceClock::now())},
    };
    connect("login", members,
            [generation = server_account::generation(), callback = std::move(callback)](bool accepted,
                                                                                   const std::string& text) {
                onLoginReply(accepted, text, generation, callback);
            },
            false, true);
}
