// The player's identity: what a passport change stores and clears, what the login sends, which
// login replies are taken, and the names shown for a player.
#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/JavaBridge.h"
#include "server/Server.h"
#include "tests/server/ServerFixture.h"

namespace {

// Signs players in and out through Server and follows the result to three places: the callback,
// the request the development server received, and the identity stored on the device. An accepted
// login stores the player id and then starts a synchronisation, whose outcome is what the callback
// reports. The device clock is fixed because a reply's "lt" is checked against it, and the server
// clock is set where a test needs the synchronisation to go out.
constexpr int64_t kDeviceNow = 1700000000;

class LoginTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        setDeviceTime(kDeviceNow);
    }
    void TearDown() override {
        // The language object and the language code outlive a test, so they are reset here or the
        // next one would inherit them.
        LocalLanguage::destroyInstance();
        engine::Device::setLanguageCode("");
        ServerFixture::TearDown();
    }

    // The members of the last request of an endpoint the server received.
    devserver::Members lastRequest(const std::string& endpoint) {
        devserver::Members members;
        for (const auto& request : devServer->requests()) {
            // Later matches overwrite earlier ones, which leaves the last; with no match the map
            // stays empty.
            if (request.endpoint == endpoint) members = request.members;
        }
        return members;
    }
};

// Records the results a callback receives.
struct Results {
    std::vector<bool> received;
    Server::ResultCallback callback() {
        // The callback keeps a pointer to this object, so it must stay in place until the replies
        // are in.
        return [this](bool ok) { received.push_back(ok); };
    }
};

TEST_F(LoginTest, LogOutSendsNothingAndClearsTheAccount) {
    Server::changePassport(WeChat, "wx-1", "Nemo", "http://pics/1.png", nullptr);
    ASSERT_TRUE(waitForReplies());
    ASSERT_NE(Server::getIDCode(), "");
    // Token and change are set only after the sign-in has settled, so its synchronisation can
    // neither replace the one nor send the other. The log-out then has something to clear.
    Server::setToken("t-1");
    Server::change(PropsNum, "1", "500", false);
    devServer->clearRequests();

    Results results;
    // A guest passport with an empty account is the log-out. Its callback runs inside the call,
    // with no frame or reply needed.
    Server::changePassport(Guest, "", "", "", results.callback());
    EXPECT_EQ(results.received, std::vector<bool>{true});   // before it returns
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);

    Sync::destroyInstance();
    InfoUtils::destroyInstance();   // what is stored, not what is held
    EXPECT_FALSE(Server::isPassportChose());
    EXPECT_EQ(Server::getPassportType(), Guest);
    EXPECT_EQ(Server::getIDCode(), "");
    EXPECT_EQ(Server::getToken(), "");
    EXPECT_EQ(Server::getPassportImageUrl(), "");
    // Passing false asks for the bare nickname; with true the guest name would be returned and
    // hide whether it was cleared.
    EXPECT_EQ(Server::getPassportNickname(false), "");
    EXPECT_FALSE(Server::haveUnSyncInfo());
    ASSERT_TRUE(waitForReplies());
    EXPECT_TRUE(devServer->requests().empty());
}

TEST_F(LoginTest, GuestSignInWithoutADeviceIdIsRefusedAndStoresNothing) {
    Results results;
    // A guest's account is the device id, and none is set in this test, so the refusal comes at
    // once and without a request.
    Server::changeToGuestPassport(results.callback());
    EXPECT_EQ(results.received, std::vector<bool>{false});
    EXPECT_FALSE(Server::isPassportChose());
    ASSERT_TRUE(waitForReplies());
    EXPECT_TRUE(devServer->requests().empty());
}

TEST_F(LoginTest, LoginSendsThePassportWithNameAndPictureInPlainBase64) {
    setDeviceId("device-7");
    EXPECT_EQ(Server::getPassportAccount(), "device-7");   // nothing stored yet

    struct Case {
        const char* name;
        std::function<void()> signIn;
        devserver::Members expected;
    };
    // Whole parameter maps are compared, so an extra or missing one fails too. Type, account,
    // platform and time travel as they are; only name and picture are Base64, and empty ones stay
    // empty.
    const std::vector<Case> cases = {
        {"guest", [] { Server::changeToGuestPassport(nullptr); },
         {{"pt", "0"}, {"pa", "device-7"}, {"pn", ""}, {"pi", ""}, {"pf", "2"}, {"lt", "1700000000"}}},
        {"wechat", [] { Server::changePassport(WeChat, "wx-42", "鱼儿", "http://pics/42.png", nullptr); },
         {{"pt", "2"},
          {"pa", "wx-42"},
          {"pn", CommonUtils::base64Encrypt("鱼儿")},
          {"pi", CommonUtils::base64Encrypt("http://pics/42.png")},
          {"pf", "2"},
          {"lt", "1700000000"}}},
    };
    for (const Case& signIn : cases) {
        SCOPED_TRACE(signIn.name);
        devServer->clearRequests();
        signIn.signIn();
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(lastRequest("login"), signIn.expected);
    }
    EXPECT_EQ(CommonUtils::base64Decrypt(lastRequest("login")["pn"].c_str()), "鱼儿");
}

TEST_F(LoginTest, OnlyALoginReplyThatPassesEveryCheckStoresThePlayerId) {
    setDeviceId("device-8");
    // The clock matters for the check that no token check went out: without it a synchronisation
    // could not start anyway, and that check would prove nothing.
    Server::setServerTime(kFixtureServerTime);
    struct Case {
        const char* name;
        devserver::ReplyFault fault;
    };
    // The 61 s case is one second past the limit; the accepted login further down uses exactly 60
    // s, so the two fix the edge between them.
    const std::vector<Case> cases = {
        {"uid empty", {.members = {{"uid", ""}}}},
        {"uid missing", {.removedMembers = {"uid"}}},
        {"uid a number", {.rawMembers = {{"uid", "100001"}}}},
        {"time empty", {.members = {{"time", ""}}}},
        {"time not decimal", {.members = {{"time", "soon"}}}},
        {"lt 61 s away", {.members = {{"lt", std::to_string(kDeviceNow - 61)}}}},
        {"lt missing", {.removedMembers = {"lt"}}},
        {"status fail", {.status = "fail"}},
        {"garbage body", {.rawBody = "garbage"}},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        devServer->clearRequests();
        devServer->setFault("login", refused.fault);
        Results results;
        Server::changeToGuestPassport(results.callback());
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(results.received, std::vector<bool>{false});
        EXPECT_EQ(Server::getIDCode(), "");
        // Nothing of a refused reply may be kept, not even a join time that was valid in itself.
        EXPECT_EQ(Server::getJoinTime(), 0);
        EXPECT_TRUE(Server::isPassportChose());   // the passport stays for the next attempt
        EXPECT_EQ(devServer->requestCount("tokencheck"), 0u);
    }

    // The fault of the last refused case is still set and has to go before a login can succeed.
    devServer->clearFaults();
    devServer->setFault("login", {.members = {{"lt", std::to_string(kDeviceNow + 60)}}});
    Results results;
    Server::changeToGuestPassport(results.callback());
    ASSERT_TRUE(waitForReplies());
    // Looking the copy up by the stored id shows that the id is the one the server gave this
    // account.
    const auto copy = devServer->players().player(Server::getIDCode());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->account, "device-8");
    EXPECT_EQ(Server::getJoinTime(), copy->joinTime);
    // The login's result is the synchronisation's: the server's copy was loaded.
    EXPECT_EQ(results.received, std::vector<bool>{true});
    EXPECT_EQ(Server::getToken(), copy->token);
}

TEST_F(LoginTest, AcceptedLoginReportsTheResultOfTheSynchronisationItStarts) {
    setDeviceId("device-9");
    struct Case {
        const char* name;
        bool serverClock;
        const char* failingEndpoint;   // "" for none
        bool expected;
    };
    // The cases break the chain at each step after the login: the missing clock before the token
    // check, then the check itself, then the download.
    const std::vector<Case> cases = {
        {"copy loaded", true, "", true},
        {"token check refused", true, "tokencheck", false},
        {"download refused", true, "loadinfo", false},
        {"no server clock", false, "", false},
    };
    for (const Case& login : cases) {
        SCOPED_TRACE(login.name);
        // A time of 0 clears the clock, including one left by the round before.
        Server::setServerTime(login.serverClock ? kFixtureServerTime : 0);
        devServer->clearFaults();
        // Tests the first character, so "" sets no fault.
        if (*login.failingEndpoint) devServer->setFault(login.failingEndpoint, {.status = "fail"});
        devServer->clearRequests();
        Results results;
        Server::changeToGuestPassport(results.callback());
        ASSERT_TRUE(waitForReplies());
        // Exactly one result, and it is the synchronisation's, not the login's.
        EXPECT_EQ(results.received, std::vector<bool>{login.expected});
        EXPECT_NE(Server::getIDCode(), "");   // the login itself was taken
        EXPECT_EQ(devServer->requestCount("tokencheck"), login.serverClock ? 1u : 0u);
        const auto copy = devServer->players().player(Server::getIDCode());
        ASSERT_TRUE(copy);
        // When the download is refused the token check has already passed, yet no token may be
        // stored: it would claim a copy the game never received. The first case did store one, so
        // each new sign-in must also clear the old token.
        EXPECT_EQ(Server::getToken(), login.expected ? copy->token : "");
    }
}

TEST_F(LoginTest, AKeepAliveHandshakeDuringThePlayersLoginLeavesThePlayerItsRealOutcome) {
    setDeviceId("device-10");
    // The server keeps this login unanswered until releaseHeld(), which leaves it open for as long
    // as the test needs.
    devServer->setFault("login", {.hold = true});
    Results results;
    Server::changeToGuestPassport(results.callback());
    // Waits until the login has really arrived, so that the handshake below falls in the middle of
    // it.
    ASSERT_TRUE(waitUntil([&] { return devServer->requestCount("login") == 1; }));
    // The keep-alive's handshake is answered while the login is out, with no player id stored
    // yet: it owes a login of its own, and must not race the player's.
    Server::serverHandshake();
    // A set clock shows that the handshake's reply has been handled, the moment at which a second
    // login would be sent.
    ASSERT_TRUE(waitUntil([] { return Server::getServerTime() > 0; }));
    // Here the time-out is the good outcome, so the result is ignored; the half second gives an
    // unwanted login time to show up.
    waitUntil([&] { return devServer->requestCount("login") > 1; }, 0.5);
    EXPECT_EQ(devServer->requestCount("login"), 1u);

    // The fault is cleared before the release, or the later login of this test would be held as
    // well.
    devServer->clearFaults();
    devServer->releaseHeld();
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(results.received, std::vector<bool>{true});
    EXPECT_NE(Server::getIDCode(), "");
    // One token check means one synchronisation: the handshake did not start another beside the
    // login's.
    EXPECT_EQ(devServer->requestCount("tokencheck"), 1u);

    // A login asked for once that one is answered goes out again.
    Results again;
    // Shows that the bar on a second login lasts only while the first is out.
    Server::login(again.callback());
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(devServer->requestCount("login"), 2u);
    EXPECT_EQ(again.received, std::vector<bool>{true});
}

TEST_F(LoginTest, DisplayNameFallsBackToTheGuestNameAndThePlayerId) {
    // The guest names come from the game's own language files, so the real assets are needed.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
    struct Case {
        const char* language;
        const char* nickname;
        const char* playerId;
        bool forDisplay;
        std::string expected;
    };
    // A nickname wins in both modes. Without one, the display form is the guest name with the id
    // added, if there is one, and the plain form stays empty.
    const std::vector<Case> cases = {
        {"en", "Nemo", "100001", true, "Nemo"},
        {"en", "Nemo", "100001", false, "Nemo"},
        {"en", "", "", true, "Guest"},
        {"en", "", "100001", true, "Guest 100001"},
        {"zh", "", "100001", true, "游客100001"},
        {"en", "", "100001", false, ""},
    };
    for (const Case& name : cases) {
        SCOPED_TRACE(std::string(name.language) + " '" + name.nickname + "' '" + name.playerId + "'");
        // The language object is dropped before the code changes, so the next lookup builds it for
        // the new language.
        LocalLanguage::destroyInstance();
        engine::Device::setLanguageCode(name.language);
        // Nickname and id are stored directly, which gives each combination without a login that
        // would set them itself.
        InfoUtils::getInstance()->setStringForKey("Player", "CE0F4F5D-B87B-4E78-8404-DA431E0E0595", name.nickname);
        Server::setIDCode(name.playerId);
        EXPECT_EQ(Server::getPassportNickname(name.forDisplay), name.expected);
    }
}

}  // namespace
