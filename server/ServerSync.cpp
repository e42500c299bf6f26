// One synchronisation: a token check, then the upload of the queue or the download of the
// server's copy. At most one of its requests is in flight at any time.
#include <algorithm>

#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "server/LoadedCopy.h"
#include "server/Server.h"
#include "server/ServerAccount.h"
#include "server/ServerReply.h"

namespace {

bool tokenChecking = false;   // a "tokencheck" is in flight
bool syncing = false;         // a "syncinfo" or "loadinfo" is in flight

Server::StateReloader& stateReloader() {
    static Server::StateReloader reloader;
    return reloader;
}

void report(const Server::ResultCallback& callback, bool ok) {
    if (callback) callback(ok);
}

std::string deviceNow() { return std::to_string(DeviceClock::now()); }

void onLoadReply(bool accepted, const std::string& text, const server_account::Stamp& sentFor,
                 const Server::ResultCallback& callback) {
    syncing = false;
    const std::optional<ServerReply> reply = accepted ? ServerReply::parse(text) : std::nullopt;
    const bool forThisAccount =
        reply && reply->string("uid") == sentFor.playerId && server_account::stillCurrent(sentFor);
    // Checked whole before anything changes: a copy that cannot be applied whole is refused, and
    // the queue, the token and every model keep their values.
    const std::optional<loaded_copy::LoadedCopy> copy =
        forThisAccount ? loaded_copy::read(reply->object()) : std::nullopt;
    if (!copy) {
        report(callback, false);
        return;
    }
    // Nothing is merged: the server's copy replaces the local one, unsent changes included.
    Sync* sync = Sync::getInstance();
    sync->infos.clear();
    sync->saveInfos();
    if (stateReloader()) stateReloader()(*copy);
    Server::setToken(copy->token);
    report(callback, true);
}

void download(const server_account::Stamp& account, Server::ResultCallback callback) {
    syncing = true;
    Server::connect("loadinfo", {{"uid", account.playerId}, {"lt", deviceNow()}},
                    [account, callback = std::move(callback)](bool accepted, const std::string& text) {
                        onLoadReply(accepted, text, account, callback);
                    },
                    false, true);
}

void onUploadReply(bool accepted, const std::string& text, const std::vector<SyncInfo>& sent,
                   const server_account::Stamp& sentFor, const Server::ResultCallback& callback) {
    syncing = false;
    const std::optional<ServerReply> reply = accepted ? ServerReply::parse(text) : std::nullopt;
    const std::optional<std::string> token = reply ? reply->string("token") : std::nullopt;
    if (!token || token->empty() || !server_account::stillCurrent(sentFor)) {
        report(callback, false);
        return;
    }
    // Only what went up leaves the queue: a change whose value moved on meanwhile no longer
    // equals the sent one and stays, as do changes queued meanwhile.
    std::vector<SyncInfo>& queue = Sync::getInstance()->infos;
    for (const SyncInfo& info : sent) {
        const auto found = std::find(queue.begin(), queue.end(), info);
        if (found != queue.end()) queue.erase(found);
    }
    Sync::getInstance()->saveInfos();
    Server::setToken(*token);
    report(callback, true);
}

void upload(const server_account::Stamp& account, Server::ResultCallback callback) {
    std::vector<SyncInfo> sent = Sync::getInstance()->infos;
    if (sent.empty()) {
        // The copies are in step and there is nothing to send: that is a success.
        report(callback, true);
        return;
    }
    Server::Parameters members = {{"uid", account.playerId}, {"token", Server::getToken()}, {"lt", deviceNow()}};
    for (const SyncInfo& info : sent) {
        members[syncInfoMember(info.type)] +=
            CommonUtils::decrypt(info.key.c_str()) + "," + CommonUtils::decrypt(info.value.c_str()) + "|";
    }
    syncing = true;
    Server::connect("syncinfo", members,
                    [sent = std::move(sent), account, callback = std::move(callback)](bool accepted,
                                                                                       const std::string& text) {
                        onUploadReply(accepted, text, sent, account, callback);
                    },
                    false, true);
}

void onTokenCheckReply(bool accepted, const std::string& text, const server_account::Stamp& sentFor,
                       Server::ResultCallback callback) {
    tokenChecking = false;
    const std::optional<ServerReply> reply = accepted ? ServerReply::parse(text) : std::nullopt;
    const auto uid = reply ? reply->string("uid") : std::nullopt;
    const auto echoedTime = reply ? reply->decimal("lt") : std::nullopt;
    const auto token = reply ? reply->string("token") : std::nullopt;
    if (!uid || !echoedTime || !token || *uid != sentFor.playerId ||
        !isNearDeviceClock(*echoedTime, DeviceClock::now()) || token->empty() || syncing ||
        !server_account::stillCurrent(sentFor)) {
        report(callback, false);
        return;
    }
    if (*token == Server::getToken()) {
        upload(sentFor, std::move(callback));
    } else {
        download(sentFor, std::move(callback));
    }
}

}  // namespace

void Server::syncInfo(ResultCallback callback) {
    const server_account::Stamp account = server_account::current();
    if (getServerTime() <= 0 || tokenChecking || syncing || account.playerId.empty()) {
        report(callback, false);
        return;
    }
    tokenChecking = true;
    connect("tokencheck", {{"uid", account.playerId}, {"lt", deviceNow()}},
            [account, callback = std::move(callback)](bool accepted, const std::string& text) mutable {
                onTokenCheckReply(accepted, text, account, std::move(callback));
            },
            false, true);
}

void Server::setStateReloader(StateReloader reloader) { stateReloader() = std::move(reloader); }
