// The development server as the game reaches it: the sync token rule, the upload's entry split,
// the whole copy that "loadinfo" returns, the state file, and the requests it refuses.
#include <fstream>

#include <httplib.h>

#include "common/CommonUtils.h"
#include "engine/io/Settings.h"
#include "server/Server.h"
#include "server/ServerReply.h"
#include "tests/server/ServerFixture.h"

namespace {

// Talks to a running development server mostly through Server::connect, the way the game does, and
// compares the replies with the server's own player store. exchange() turns the asynchronous call
// into a plain one, and login() and tokenOf() build on it to get the uid and the token an upload
// must present. Each accepted upload replaces that token, so a test has to ask again before it
// uploads a second time. The last tests post raw bodies instead, to send what the channel itself
// would not.
class DevServerTest : public ServerFixture {
protected:
    // One request through the game's channel; the reply object when it was accepted.
    std::optional<ServerReply> exchange(const std::string& endpoint, const Server::Parameters& parameters) {
        // The callback writes into this local by reference, so the wait below must finish before
        // the function returns. It stays empty when the request is refused.
        std::optional<ServerReply> reply;
        Server::connect(endpoint, parameters, [&](bool accepted, const std::string& text) {
            if (accepted) reply = ServerReply::parse(text);
        }, false, true);
        EXPECT_TRUE(waitForReplies());
        return reply;
    }

    std::string login(const std::string& account) {
        auto reply = exchange("login", {{"pt", "0"}, {"pa", account}, {"pn", ""}, {"pi", ""}, {"pf", "2"}, {"lt", "1"}});
        EXPECT_TRUE(reply);
        return reply ? reply->string("uid").value_or("") : "";
    }

    std::string tokenOf(const std::string& uid) {
        // Asking does not use the token up: repeated calls return the same one until an upload or
        // the server replaces it.
        auto reply = exchange("tokencheck", {{"uid", uid}, {"lt", "1"}});
        EXPECT_TRUE(reply);
        return reply ? reply->string("token").value_or("") : "";
    }
};

// The string members of every element of one array of a reply.
std::vector<devserver::Members> elements(const ServerReply& reply, const char* array) {
    std::vector<devserver::Members> result;
    const auto member = reply.object().FindMember(array);
    // A missing array and an empty one both come out as an empty result, so a test that cares
    // about the difference must look at the reply itself.
    if (member == reply.object().MemberEnd() || !member->value.IsArray()) return result;
    for (const auto& element : member->value.GetArray()) {
        devserver::Members fields;
        for (auto it = element.MemberBegin(); it != element.MemberEnd(); ++it) {
            if (it->value.IsString()) fields[it->name.GetString()] = it->value.GetString();
        }
        result.push_back(fields);
    }
    return result;
}

TEST_F(DevServerTest, TokenCheckReturnsTheTokenTheLastUploadHandedOut) {
    const std::string uid = login("device-1");
    ASSERT_FALSE(uid.empty());
    EXPECT_EQ(login("device-1"), uid);   // the same passport finds the same copy
    const std::string first = tokenOf(uid);
    ASSERT_FALSE(first.empty());

    auto loaded = exchange("loadinfo", {{"uid", uid}, {"lt", "1"}});
    ASSERT_TRUE(loaded);
    ASSERT_EQ(elements(*loaded, "player").size(), 1u);
    // The copy names its version in "updateTime", the same value the token check returns.
    EXPECT_EQ(elements(*loaded, "player")[0]["updateTime"], first);

    // Every entry ends in "|" and its fields are split by commas: "1,500|2,12|" is 500 of prop 1
    // and 12 of prop 2.
    auto uploaded = exchange("syncinfo", {{"uid", uid}, {"token", first}, {"lt", "1"}, {"props", "1,500|2,12|"},
                                          {"passed", "1,2,900,5,1,2|0,3,1200,5,1,2|"}});
    ASSERT_TRUE(uploaded);
    const std::string second = uploaded->string("token").value_or("");
    EXPECT_FALSE(second.empty());
    EXPECT_NE(second, first);
    EXPECT_EQ(tokenOf(uid), second);

    // An upload against a version the server no longer holds is refused and changes nothing.
    EXPECT_FALSE(exchange("syncinfo", {{"uid", uid}, {"token", first}, {"lt", "1"}, {"props", "1,1|"}}));
    EXPECT_EQ(tokenOf(uid), second);

    // The token changes on the server alone, with no request from this client, and the next check
    // has to report it.
    const std::string third = devServer->players().replaceToken(uid, 1);
    EXPECT_EQ(tokenOf(uid), third);
    EXPECT_NE(third, second);
}

TEST_F(DevServerTest, UploadedEntriesComeBackInTheWholeCopy) {
    const std::string uid = login("device-2");
    exchange("syncinfo", {{"uid", uid}, {"token", tokenOf(uid)}, {"lt", "1"},
                          {"props", "1,500|2,12|"}, {"passed", "1,2,900,5,1,2|0,3,1200,5,1,2|"},
                          {"acrl", "3,7|"}, {"player", "useddiams,60|ratever,1.0|"}, {"pl", "lv,5|exp,40|"}});
    auto loaded = exchange("loadinfo", {{"uid", uid}, {"lt", "1"}});
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->string("uid"), uid);
    EXPECT_EQ(elements(*loaded, "props"),
              (std::vector<devserver::Members>{{{"props", "1"}, {"num", "500"}}, {{"props", "2"}, {"num", "12"}}}));
    // Level 1 was uploaded first but level 0 comes back first: the copy is ordered by level. Of
    // "1,2,900,5,1,2" the level, the stars and the score are returned here.
    EXPECT_EQ(elements(*loaded, "passed"),
              (std::vector<devserver::Members>{{{"lv", "0"}, {"stars", "3"}, {"score", "1200"}},
                                               {{"lv", "1"}, {"stars", "2"}, {"score", "900"}}}));
    // Only the realized value was uploaded, so "rewarded" is filled in as "0".
    EXPECT_EQ(elements(*loaded, "achievement"),
              (std::vector<devserver::Members>{{{"type", "3"}, {"realized", "7"}, {"rewarded", "0"}}}));
    // This one element gathers several uploads: coins and diamonds are the counts of props 1 and
    // 2, "lv" comes from "pl", and the used diamonds and the rate version from "player".
    auto player = elements(*loaded, "player").at(0);
    EXPECT_EQ(player["usedDiamonds"], "60");
    EXPECT_EQ(player["coins"], "500");
    EXPECT_EQ(player["diamonds"], "12");
    EXPECT_EQ(player["lv"], "5");
    EXPECT_EQ(player["rateVersion"], "1.0");
    EXPECT_EQ(player["shareVersion"], "");
    // Nothing was uploaded for these, yet each must be present as an array. elements() would hide
    // a missing one, hence the direct lookup.
    for (const char* array : {"fishing", "newbietask", "present", "role", "training", "invitation", "starrewarded"}) {
        const auto member = loaded->object().FindMember(array);
        EXPECT_TRUE(member != loaded->object().MemberEnd() && member->value.IsArray()) << array;
    }
    EXPECT_FALSE(exchange("loadinfo", {{"uid", "no-such-player"}, {"lt", "1"}}));
}

TEST_F(DevServerTest, StateFileKeepsTheCopiesAcrossARestart) {
    const std::string statePath = writablePath() + "devserver-state.json";
    devServer->stop();
    devServer = std::make_unique<devserver::DevServer>(statePath);
    std::string error;
    // Port 0 lets the system pick a free port, so the game's settings must be pointed at the new
    // host before the first request.
    ASSERT_TRUE(devServer->start(0, &error)) << error;
    auto settings = engine::Settings::current();
    settings.serverHost = devServer->host();
    engine::Settings::setCurrent(settings);

    const std::string uid = login("device-3");
    exchange("syncinfo", {{"uid", uid}, {"token", tokenOf(uid)}, {"lt", "1"}, {"props", "1,500|"}});
    const auto before = devServer->players().player(uid);
    ASSERT_TRUE(before);
    // The server is stopped before another one opens the same state file, so the two never write
    // to it at once.
    devServer->stop();

    devserver::DevServer restarted(statePath);
    ASSERT_TRUE(restarted.start(0, &error)) << error;
    const auto after = restarted.players().player(uid);
    ASSERT_TRUE(after);
    // With a new token after the restart, the next upload from a game holding the old one would be
    // refused.
    EXPECT_EQ(after->token, before->token);
    EXPECT_EQ(after->progress, before->progress);
    EXPECT_EQ(after->account, "device-3");
    restarted.stop();

    // Valid JSON of the wrong shape. The temporary stream closes at the end of the statement, so
    // the text is on disk before the next server reads it.
    std::ofstream(statePath) << "{\"players\": 3}";
    devserver::DevServer damaged(statePath);
    // A damaged file must stop the start: going on with an empty store could overwrite the
    // players' copies.
    EXPECT_FALSE(damaged.start(0, &error));
    EXPECT_NE(error.find(statePath), std::string::npos);
}

// The HTTP status of one raw POST to an endpoint.
int postStatus(const devserver::DevServer& server, const std::string& body, const char* contentType) {
    httplib::Client client("127.0.0.1", server.port());
    const httplib::Result result = client.Post("/mvlnew/handshake.do", body, contentType);
    // -1 stands for no HTTP answer at all, which keeps a dropped connection apart from every real
    // status.
    return result ? result->status : -1;
}

TEST_F(DevServerTest, ADeeplyNestedRequestIsRefusedLikeAnyMalformedOne) {
    // Balanced brackets are well-formed JSON, and the body is enciphered properly, so it is the
    // depth that the parser has to refuse.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::string body = "data=" + CommonUtils::encrypt(deep.c_str()) + "&t=1";
    EXPECT_EQ(postStatus(*devServer, body, "text/plain"), 400);
    EXPECT_FALSE(login("device-4").empty());   // and the server still answers
}

TEST_F(DevServerTest, FormBodiesUpToFourMebibytesReachTheHandlerAndLargerOnesGet413) {
    // cpp-httplib has a separate, much smaller default limit for bodies of this content type, so
    // another type would not test the same path.
    const char* const form = "application/x-www-form-urlencoded";
    const size_t limit = devserver::DevServer::kMaxRequestBytes;
    EXPECT_EQ(limit, 4u * 1024 * 1024);
    // The handler refuses a body not in the game's form with 400: it was read whole.
    EXPECT_EQ(postStatus(*devServer, "data=" + std::string(limit - 5, 'A'), form), 400);
    // "data=" takes 5 bytes: limit - 5 letters make exactly 4,194,304 bytes, and limit - 4 make
    // one byte too many.
    EXPECT_EQ(postStatus(*devServer, "data=" + std::string(limit - 4, 'A'), form), 413);
    EXPECT_EQ(devServer->requestCount("handshake"), 1u);   // the oversized one never reached it
}

}  // namespace
