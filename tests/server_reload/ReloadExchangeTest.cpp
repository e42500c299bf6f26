// The reload as the synchronisation runs it at start-up wiring, against the development server:
// a moved-on copy lands in the models, and a refused download (another player's, or one that
// cannot be applied whole) leaves them and the queue as they were.
#include <chrono>
#include <memory>
#include <thread>

#include "common/DeviceClock.h"
#include "common/JavaHelper.h"
#include "engine/base/Director.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"
#include "model/ModelLinks.h"
#include "model/Passed.h"
#include "model/Props.h"
#include "model/Role.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/server_reload/ReloadFixture.h"
#include "tests/support/RecordingBridge.h"
#include "tools/devserver/DevServer.h"

namespace {

// Adds a development server, a fixed device clock and a recording bridge to the base fixture's
// fresh models. HTTP completions run from the director's main loop, which nothing else drives
// here, so a test has to go through waitForReplies() or run() before it looks at a result.
class ReloadExchangeTest : public ReloadFixture {
protected:
    void SetUp() override {
        ReloadFixture::SetUp();
        std::string error;
        auto settings = engine::Settings::load(std::string(MARIVELL_SOURCE_DIR) + "/assets/settings.json", &error);
        ASSERT_TRUE(settings) << error;
        ASSERT_TRUE(devServer.start(0, &error)) << error;
        // The host is read after start() and goes into the settings before setCurrent(), so the
        // requests that follow reach this server and not the one named in settings.json.
        settings->serverHost = devServer.host();
        engine::Settings::setCurrent(*settings);
        DeviceClock::setSource([] { return int64_t(1700000000); });
        bridge = std::make_unique<testing_support::RecordingBridge>(JavaHelper::kClassPath);
        bridge->answer("getMobileId", "reload-device");
        Server::serverDisconnect();
        Server::setReadTimeout(60);
        installModelLinks();
    }

    void TearDown() override {
        // Outstanding replies are drained while the server, the bridge and the models still exist.
        // The base teardown, which destroys the models, therefore comes last.
        waitForReplies();
        devServer.stop();
        Server::serverDisconnect();
        // The reloader and the clock source belong to the process, not to the fixture, so both are
        // emptied to keep them out of later tests.
        Server::setStateReloader({});
        bridge.reset();
        DeviceClock::setSource({});
        ReloadFixture::TearDown();
    }

    // Runs zero-length frames until every HTTP completion has run.
    bool waitForReplies() {
        // A reply that does not come within 5 seconds gives false and fails the caller's check
        // instead of hanging the run. With nothing pending the result is true at once.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (engine::HttpClient::getInstance()->pendingCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine::Director::getInstance()->mainLoop(0);
        }
        return true;
    }

    // Keeps each value the callback is given, so comparing with {true} or {false} also proves that
    // it ran exactly once: no call leaves the vector empty, two calls make it longer.
    std::vector<bool> run(const std::function<void(Server::ResultCallback)>& start) {
        std::vector<bool> results;
        start([&results](bool ok) { results.push_back(ok); });
        EXPECT_TRUE(waitForReplies());
        return results;
    }

    // Another device's progress on the server: a new version of the copy.
    void playOnAnotherDevice() {
        // Changes the server's record of the current ID code, so the guest passport must have been
        // obtained before this is called.
        auto copy = *devServer.players().player(Server::getIDCode());
        copy.progress["props"]["1"] = "900";
        copy.progress["props"]["15"] = "4";
        copy.progress["pl"]["lv"] = "5";
        copy.progress["passed"]["0"] = "3,1500";
        copy.progress["passed"]["1"] = "2,700";
        copy.token = "";
        devServer.players().putPlayer(copy, 1);
    }

    devserver::DevServer devServer;
    std::unique_ptr<testing_support::RecordingBridge> bridge;
};

TEST_F(ReloadExchangeTest, AMovedOnCopyLandsInTheModelsAndAFailedOneChangesNothing) {
    Server::serverHandshake();
    // The handshake takes no callback here, so its end is awaited before the passport is asked
    // for.
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(run([](auto done) { Server::changeToGuestPassport(done); }), std::vector<bool>{true});
    // A new guest's copy holds a fresh install's start values.
    EXPECT_EQ(Props::numOfProps(Coin), 5000);
    EXPECT_EQ(Props::numOfProps(Diamond), 50);

    playOnAnotherDevice();
    Props::changeNumOfProps(Net, 2, false);   // unsent, and lost to the reload
    const std::string token = Server::getToken();
    const devserver::ReplyFault refused[] = {
        {.members = {{"uid", "someone-else"}}},
        {.rawMembers = {{"player", R"([{"coins":"900","lv":"5"}])"}}},   // no "updateTime"
        {.rawMembers = {{"passed", R"([{"lv":"0","stars":"3","score":"1500"}, {"lv":"2","stars":"1","score":"9"}])"}}},
    };
    // The server's copy says 900 coins, 4 nets, level 5 and two passed levels, so even a partly
    // applied reply would show in these checks. The third reply is such a case: its rows jump from
    // level 0 to level 2. The rounds share one state, so damage from one would also fail the next.
    for (const devserver::ReplyFault& fault : refused) {
        devServer.setFault("loadinfo", fault);
        EXPECT_EQ(run([](auto done) { Server::syncInfo(done); }), std::vector<bool>{false});
        EXPECT_EQ(Props::numOfProps(Coin), 5000);
        EXPECT_EQ(Props::numOfProps(Net), 2);
        EXPECT_EQ(Role::getInstance()->getLevel(), 1);
        EXPECT_EQ(Passed::getInstance()->getPassedNum(), 0);
        EXPECT_TRUE(Server::haveUnSyncInfo());
        EXPECT_EQ(Server::getToken(), token);
    }

    devServer.clearFaults();
    EXPECT_EQ(run([](auto done) { Server::syncInfo(done); }), std::vector<bool>{true});
    EXPECT_EQ(Props::numOfProps(Coin), 900);
    // The copy's 4 replaces the local 2. A result of 6 would mean that the unsent change had been
    // added on top.
    EXPECT_EQ(Props::numOfProps(Net), 4);
    EXPECT_EQ(Role::getInstance()->getLevel(), 5);
    EXPECT_EQ(Passed::getInstance()->getPassedNum(), 2);
    EXPECT_FALSE(Server::haveUnSyncInfo());
    EXPECT_EQ(Server::getToken(), devServer.players().player(Server::getIDCode())->token);
}

}  // namespace
