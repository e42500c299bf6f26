/*
 * Gives each test a development server running in the test process and a client whose server link
 * starts out reset. Set-up loads the settings, starts the server and writes its host into the
 * current settings; set-up and tear-down reset the same statics and singletons, so a test's queue
 * or reloader does not reach the next one. The waiting helpers run zero-length frames, because
 * completions run from the main loop while the virtual clock must stand still.
 */
#include "tests/server/ServerFixture.h"

#include <chrono>
#include <thread>

#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "common/InfoUtils.h"
#include "common/JavaHelper.h"
#include "engine/base/Director.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"
#include "server/Server.h"
#include "tests/support/LocalDevServer.h"

std::string ServerFixture::settingsPath() { return std::string(MARIVELL_SOURCE_DIR) + "/assets/settings.json"; }

void ServerFixture::SetUp() {
    HarnessTest::SetUp();
    std::string error;
    auto settings = engine::Settings::load(settingsPath(), &error);
    ASSERT_TRUE(settings) << error;
    engine::Settings::setCurrent(*settings);

    devServer = std::make_unique<devserver::DevServer>();
    ASSERT_TRUE(devServer->start(0, &error)) << error;
    // The host is known only once the server runs, so the settings are made current a second time
    // with it filled in.
    settings->serverHost = devServer->host();
    engine::Settings::setCurrent(*settings);

    Server::serverDisconnect();
    Server::setStateReloader({});
    Server::setReadTimeout(60);
    Sync::destroyInstance();
    InfoUtils::destroyInstance();
}

void ServerFixture::TearDown() {
    // Outstanding completions run while the server and the singletons are still there, rather than
    // in a later test.
    waitForReplies();
    devServer->stop();
    Server::serverDisconnect();
    Server::setStateReloader({});
    Server::setReadTimeout(60);
    Sync::destroyInstance();
    InfoUtils::destroyInstance();
    bridge.reset();
    DeviceClock::setSource({});
    HarnessTest::TearDown();
}

bool ServerFixture::waitForReplies(double realSeconds) {
    return testing_support::LocalDevServer::waitForReplies(realSeconds);
}

bool ServerFixture::waitUntil(const std::function<bool()>& done, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        // The condition is tested before the deadline, so one that already holds returns true
        // without running a frame.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Director::getInstance()->mainLoop(0);
    }
    return true;
}

void ServerFixture::setDeviceTime(int64_t now) {
    DeviceClock::setSource([now] { return now; });
}

void ServerFixture::setDeviceId(const std::string& id) {
    bridge = std::make_unique<testing_support::RecordingBridge>(JavaHelper::kClassPath);
    bridge->answer("getMobileId", id);
}

void ServerFixture::readyToSync(const std::string& playerId) {
    Server::setServerTime(kFixtureServerTime);
    Server::setIDCode(playerId);
}

size_t ServerFixture::syncsStarted() {
    EXPECT_TRUE(waitForReplies());
    return devServer->requestCount("tokencheck");
}

void PrintTo(const PlainChange& change, std::ostream* out) {
    *out << change.type << "|" << change.key << "|" << change.value;
}

std::vector<PlainChange> queuedChanges() {
    std::vector<PlainChange> changes;
    for (const SyncInfo& info : Sync::getInstance()->infos) {
        changes.push_back(
            {info.type, CommonUtils::decrypt(info.key.c_str()), CommonUtils::decrypt(info.value.c_str())});
    }
    return changes;
}
