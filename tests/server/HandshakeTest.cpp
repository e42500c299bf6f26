// The handshake and the server clock: every reply clears the clock first, the keep-alive paces
// itself by how the channel took the reply, an accepted one leads on to a synchronisation or a
// login, and the clock counts on with frame time.
#include "server/Server.h"
#include "tests/server/ServerFixture.h"

namespace {

constexpr int64_t kDeviceNow = 1700000000;
constexpr int64_t kServerNow = 1800000000;

class HandshakeTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        setDeviceTime(kDeviceNow);
        Server::setIDCode("100001");
    }

    // Sends one handshake and handles its reply and the frame after it.
    void handshakeOnce() {
        Server::serverHandshake();
        ASSERT_TRUE(waitForReplies());
        frames(1);
    }

    // Handshakes the server has received after `seconds` more of frame time.
    size_t handshakesAfter(double seconds) {
        advance(seconds);
        EXPECT_TRUE(waitForReplies());
        return devServer->requestCount("handshake");
    }

};

struct HandshakeCase {
    const char* name;
    devserver::ReplyFault fault;
    int64_t clock;            // the clock after the reply
    bool followUp;            // the synchronisation after an accepted handshake started
    double nextHandshake;     // seconds until the keep-alive sends the next one
};

devserver::ReplyFault reply(devserver::Members members) {
    members.emplace("time", std::to_string(kServerNow));
    return {.members = std::move(members)};
}

TEST_F(HandshakeTest, ReplyDecidesClockFollowUpAndKeepAlivePace) {
    const std::string near60 = std::to_string(kDeviceNow - 60);
    const std::vector<HandshakeCase> cases = {
        {"accepted", reply({}), kServerNow, true, 60},
        {"lt 60 s behind", reply({{"lt", near60}}), kServerNow, true, 60},
        {"lt 60 s ahead", reply({{"lt", std::to_string(kDeviceNow + 60)}}), kServerNow, true, 60},
        {"time 0 passes but sets no clock", reply({{"time", "0"}}), 0, true, 60},
        {"lt 61 s behind", reply({{"lt", std::to_string(kDeviceNow - 61)}}), 0, false, 60},
        {"lt 61 s ahead", reply({{"lt", std::to_string(kDeviceNow + 61)}}), 0, false, 60},
        {"lt not decimal", reply({{"lt", "17e8"}}), 0, false, 60},
        {"lt empty", reply({{"lt", ""}}), 0, false, 60},
        {"another device", reply({{"did", "other-device"}}), 0, false, 60},
        {"time empty", reply({{"time", ""}}), 0, false, 60},
        {"time not decimal", reply({{"time", "18000x"}}), 0, false, 60},
        {"time missing", {.removedMembers = {"time"}}, 0, false, 60},
        {"did missing", {.removedMembers = {"did"}}, 0, false, 60},
        {"time a number", {.rawMembers = {{"time", "1800000000"}}}, 0, false, 60},
        {"status fail", {.status = "fail"}, 0, false, 1},
        {"garbage body", {.rawBody = "garbage"}, 0, false, 1},
    };
    for (const HandshakeCase& handshakeCase : cases) {
        SCOPED_TRACE(handshakeCase.name);
        Server::serverDisconnect();
        Server::setServerTime(kServerNow - 5000);
        devServer->clearRequests();
        devServer->setFault("handshake", handshakeCase.fault);

        handshakeOnce();
        EXPECT_EQ(Server::getServerTime(), handshakeCase.clock);
        // A "time" of 0 passes, but a synchronisation needs a clock: none goes out.
        EXPECT_EQ(syncsStarted(), handshakeCase.followUp && handshakeCase.clock > 0 ? 1u : 0u);

        EXPECT_EQ(handshakesAfter(handshakeCase.nextHandshake - 0.05), 1u);
        EXPECT_EQ(handshakesAfter(0.1), 2u);
    }
}

TEST_F(HandshakeTest, KeepAliveRepeatsUntilDisconnected) {
    devServer->setFault("handshake", reply({}));
    handshakeOnce();
    EXPECT_EQ(handshakesAfter(60.05), 2u);
    EXPECT_EQ(handshakesAfter(60), 3u);

    Server::serverDisconnect();
    EXPECT_EQ(Server::getServerTime(), 0);
    EXPECT_EQ(handshakesAfter(180), 3u);
}

TEST_F(HandshakeTest, ClockCountsWholeSecondsOfFrameTime) {
    Server::setServerTime(kServerNow);
    advance(90.7);
    EXPECT_EQ(Server::getServerTime(), kServerNow + 90);

    Server::setServerTime(kServerNow);   // a new time starts the count again
    EXPECT_EQ(Server::getServerTime(), kServerNow);
    advance(1.5);
    EXPECT_EQ(Server::getServerTime(), kServerNow + 1);

    Server::setServerTime(0);
    advance(5);
    EXPECT_EQ(Server::getServerTime(), 0);
}

}  // namespace
