// The request channel against the development server: the wire form of a request and every
// way a reply is refused.
#include <chrono>
#include <regex>
#include <thread>

#include "common/CommonUtils.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/io/Base64.h"
#include "server/Server.h"
#include "server/ServerReply.h"
#include "tests/server/ServerFixture.h"

namespace {

// Sends requests through Server::connect and checks what the callback receives, what the server
// saw and what the scene shows meanwhile. Faults set on the development server shape each reply,
// record() copies the callback's arguments into an Outcome, and waitForReplies() must return
// before that Outcome is read. The call count matters as much as the result: a live caller hears
// exactly once, a caller that is gone not at all.
struct Outcome {
    int calls = 0;
    bool accepted = false;
    std::string text;
};

// The callback holds a reference, so the Outcome must outlive the request; the tests wait for the
// replies before it leaves scope.
Server::ReplyCallback record(Outcome& outcome) {
    return [&outcome](bool accepted, const std::string& text) {
        ++outcome.calls;
        outcome.accepted = accepted;
        outcome.text = text;
    };
}

// A parameter text whose enciphered request holds both "+" and "/" in its Base64 form.
std::string textWithPlusAndSlash() {
    for (int i = 0;; ++i) {
        const std::string text = "a \"quoted\" \\ value " + std::to_string(i);
        const std::string body = CommonUtils::encrypt(("{\"did\":\"\",\"lt\":\"" + text + "\"}").c_str());
        if (body.find('+') != std::string::npos && body.find('/') != std::string::npos) return text;
    }
}

class ChannelTest : public ServerFixture {};

TEST_F(ChannelTest, RequestTravelsAsRawBase64AndAnAcceptedReplyComesBackWhole) {
    // Quotes, a backslash and a three-byte UTF-8 character have to survive JSON escaping and
    // enciphering in both directions.
    const std::string awkward = textWithPlusAndSlash() + " \xE6\xB5\xB7";
    Outcome outcome;
    Server::connect("handshake", {{"did", "device-1"}, {"lt", awkward}}, record(outcome), false, true);
    ASSERT_TRUE(waitForReplies());

    const auto requests = devServer->requests();
    ASSERT_EQ(requests.size(), 1u);
    // The pattern must match the whole body, so a percent-encoded "+", "/" or "=" would fail here.
    EXPECT_TRUE(std::regex_match(requests[0].body, std::regex("data=[A-Za-z0-9+/]+=*&t=[0-9]+")))
        << requests[0].body;
    EXPECT_EQ(requests[0].members, (devserver::Members{{"did", "device-1"}, {"lt", awkward}}));

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.accepted);
    const auto reply = ServerReply::parse(outcome.text);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->string("status"), "ok");
    // The server sends "lt" back as it received it, which makes this a check of the full round
    // trip.
    EXPECT_EQ(reply->string("lt"), awkward);
}

struct ReplyCase {
    const char* name;
    devserver::ReplyFault fault;
    bool accepted;
};

std::string base64Of(const std::string& bytes) { return engine::base64::encode(bytes); }

TEST_F(ChannelTest, EveryRefusedReplyReachesTheCallerAsPlainFailure) {
    // A rawBody goes out as it stands, while a plainText is enciphered first and so fails only at
    // the JSON stage. The 15 bytes encode to 20 valid Base64 characters but do not fill whole
    // cipher blocks. The deep nesting would exhaust the stack of a parser that recurses once per
    // level.
    const std::vector<ReplyCase> cases = {
        {"status fail", {.status = "fail"}, false},
        {"status of another case", {.status = "OK"}, false},
        {"no status", {.removedMembers = {"status"}}, false},
        {"status not a string", {.rawMembers = {{"status", "1"}}}, false},
        {"plain JSON body", {.rawBody = "{\"status\":\"ok\"}"}, false},
        {"garbage Base64", {.rawBody = "@@not base64@@"}, false},
        {"not whole blocks", {.rawBody = base64Of(std::string(15, 'x'))}, false},
        {"empty body", {.rawBody = ""}, false},
        {"text after the object", {.plainText = "{\"status\":\"ok\"} x"}, false},
        {"two objects", {.plainText = "{\"status\":\"ok\"}{\"status\":\"ok\"}"}, false},
        {"an array", {.plainText = "[{\"status\":\"ok\"}]"}, false},
        {"not JSON", {.plainText = "status=ok"}, false},
        {"nested 200,000 deep",
         {.plainText = "{\"status\":\"ok\",\"x\":" + std::string(200000, '[') + std::string(200000, ']') + "}"},
         false},
        {"HTTP error", {.httpStatus = 500}, false},
        {"connection dropped", {.drop = true}, false},
        {"white space after the object", {.plainText = "{\"status\":\"ok\"} \n\t "}, true},
    };
    for (const ReplyCase& replyCase : cases) {
        SCOPED_TRACE(replyCase.name);
        devServer->setFault("handshake", replyCase.fault);
        // A fresh Outcome for each case keeps the count of one, and the empty text, from being
        // left over from the case before.
        Outcome outcome;
        Server::connect("handshake", {{"did", ""}, {"lt", "1"}}, record(outcome), false, true);
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.accepted, replyCase.accepted);
        if (!replyCase.accepted) {
            EXPECT_EQ(outcome.text, "");
        }
    }
}

TEST_F(ChannelTest, RefusedConnectionIsPlainFailure) {
    // Nothing listens on the port any more, yet the callback must still come, once and with no
    // text.
    devServer->stop();
    Outcome outcome;
    Server::connect("handshake", {}, record(outcome), false, true);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.accepted);
    EXPECT_EQ(outcome.text, "");
}

TEST_F(ChannelTest, ReplyLaterThanTheTimeOutIsPlainFailure) {
    // With a limit of 1 s and a reply due after 4 s, the 3.5 s wait can only succeed if the
    // time-out itself ended the request.
    Server::setReadTimeout(1);
    devServer->setFault("handshake", {.delayMilliseconds = 4000});
    Outcome outcome;
    Server::connect("handshake", {}, record(outcome), false, true);
    ASSERT_TRUE(waitForReplies(3.5));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.accepted);
}

struct Owner : engine::Ref {};

TEST_F(ChannelTest, ReplyForAnOwnerThatIsGoneIsDropped) {
    // The delay keeps the reply out until the owner has been released; without it the callback
    // might run first.
    devServer->setFault("handshake", {.delayMilliseconds = 200});
    auto* owner = new Owner();
    Outcome outcome;
    Server::connect("handshake", {}, record(outcome), false, true, owner->aliveToken());
    owner->release();
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(outcome.calls, 0);

    // The same Outcome is used again: its count goes from 0 to 1, so only the reply for the dead
    // owner was dropped.
    auto* living = new Owner();
    Server::connect("handshake", {}, record(outcome), false, true, living->aliveToken());
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(outcome.calls, 1);
    living->release();
}

TEST_F(ChannelTest, NetworkMaskCoversTheRequestUntilItsReplyArrives) {
    devServer->setFault("handshake", {.delayMilliseconds = 200});
    Server::connect("handshake", {}, nullptr, true, true);   // no callback: the mask still comes off
    // The mask is up as soon as connect returns, before any frame has run.
    EXPECT_NE(scene()->getChildByName("MyNetworkLoadingMask"), nullptr);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(scene()->getChildByName("MyNetworkLoadingMask"), nullptr);

    // A refused reply must take the mask down as well, or the player would stay locked out after a
    // failure.
    devServer->setFault("handshake", {.status = "fail"});
    Outcome outcome;
    Server::connect("handshake", {}, record(outcome), true, true);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(scene()->getChildByName("MyNetworkLoadingMask"), nullptr);
}

TEST_F(ChannelTest, QueuedRequestsGoOutOneAfterTheOther) {
    // The last false in the calls below queues the requests, where the other tests pass true. The
    // first reply is held for 300 ms, so at 150 ms the second request must not have reached the
    // server.
    devServer->setFault("handshake", {.delayMilliseconds = 300});
    std::vector<std::string> order;
    Server::connect("handshake", {}, [&](bool, const std::string&) { order.push_back("handshake"); }, false, false);
    Server::connect("tokencheck", {}, [&](bool, const std::string&) { order.push_back("tokencheck"); }, false, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(devServer->requestCount("tokencheck"), 0u);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(order, (std::vector<std::string>{"handshake", "tokencheck"}));
    EXPECT_EQ(devServer->requestCount("tokencheck"), 1u);
}

}  // namespace
