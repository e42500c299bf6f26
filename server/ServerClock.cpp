#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "server/Server.h"
#include "server/ServerReply.h"
#include "server/ServerTimers.h"

namespace {

constexpr float kKeepAliveAfterAccepted = 60;
constexpr float kKeepAliveAfterRefused = 1;

int64_t serverTime = 0;
// Frame time since serverTime was set; it never grows past one keep-alive period and the
// channel's time-outs, since every handshake reply resets it.
float serverTimeElapsed = 0;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// The server time a handshake reply carries when it passes every check of its own.
std::optional<int64_t> checkedHandshakeTime(const std::string& text, const std::string& deviceId) {
    const std::optional<ServerReply> reply = ServerReply::parse(text);
    if (!reply) return std::nullopt;
    const auto time = reply->string("time");
    const auto did = reply->string("did");
    const auto lt = reply->string("lt");
    if (!time || !did || !lt) return std::nullopt;
    if (*did != deviceId) return std::nullopt;
    const auto echoedTime = parseDecimal(*lt);
    if (!echoedTime || !isNearDeviceClock(*echoedTime, DeviceClock::now())) return std::nullopt;
    return parseDecimal(*time);
}

void keepHandshake(float interval) {
    scheduler()->unschedule("KeepHandshake", server_timers::target());
    scheduler()->schedule([](float) { Server::serverHandshake(); }, server_timers::target(), interval,
                          engine::Scheduler::REPEAT_FOREVER, interval, false, "KeepHandshake");
}

void onHandshakeReply(bool accepted, const std::string& text, const std::string& deviceId) {
    Server::setServerTime(0);
    if (accepted) {
        if (const std::optional<int64_t> time = checkedHandshakeTime(text, deviceId)) {
            Server::setServerTime(*time);
            // The connection's next step: keep the copies in step, or finish a login still owed.
            if (!Server::getIDCode().empty()) {
                Server::syncInfoOneByOne();
            } else if (Server::isPassportChose()) {
                Server::login(nullptr);
            }
        }
    }
    // A reply the channel accepted keeps the slow pace even when its own checks failed.
    keepHandshake(accepted ? kKeepAliveAfterAccepted : kKeepAliveAfterRefused);
}

}  // namespace

void Server::serverHandshake() {
    const std::string deviceId = CommonUtils::getDeviceUID();
    connect("handshake", {{"did", deviceId}, {"lt", std::to_string(DeviceClock::now())}},
            [deviceId](bool accepted, const std::string& text) { onHandshakeReply(accepted, text, deviceId); },
            false, true);
}

void Server::serverDisconnect() {
    scheduler()->unschedule("KeepHandshake", server_timers::target());
    setServerTime(0);
}

void Server::setServerTime(int64_t time) {
    scheduler()->unschedule("ServerTimeScheduler", server_timers::target());
    serverTime = time;
    serverTimeElapsed = 0;
    if (time >= 1) {
        scheduler()->schedule([](float dt) { serverTimeElapsed += dt; }, server_timers::target(), 0, false,
                              "ServerTimeScheduler");
    }
}

int64_t Server::getServerTime() { return serverTime + static_cast<int64_t>(serverTimeElapsed); }
