// The desktop program's start-up against a development server: its helper class answers the device
// id, so a first run signs in as a guest under the id kept in the writable folder and reaches the map.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "common/InfoUtils.h"
#include "common/QVLoginWrapper.h"
#include "desktop/DesktopQVUtils.h"
#include "desktop/Startup.h"
#include "engine/base/Director.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/ControlButton.h"
#include "map/MenuScene.h"
#include "screens/LoginScene.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/support/Harness.h"
#include "tools/devserver/DevServer.h"

using namespace engine;

namespace {

class DesktopSignInTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        resetGameState();
        std::string error;
        auto settings = Settings::load(std::string(MARIVELL_SOURCE_DIR) + "/assets/settings.json", &error);
        ASSERT_TRUE(settings) << error;
        ASSERT_TRUE(devServer.start(0, &error)) << error;
        settings->serverHost = devServer.host();
        Settings::setCurrent(*settings);
        javaHelper.emplace();
    }
    void TearDown() override {
        waitForReplies();
        stopGame();
        javaHelper.reset();
        devServer.stop();
        QVLoginWrapper::setDelegate(nullptr);
        resetGameState();
        HarnessTest::TearDown();
        Settings::setCurrent(_settings);
    }
    static void resetGameState() {
        Server::serverDisconnect();
        InfoUtils::destroyInstance();
        Sync::destroyInstance();
    }
    // Runs zero-length frames until every reply has been handled (at most a few seconds of real time).
    static bool waitForReplies() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (HttpClient::getInstance()->pendingCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Director::getInstance()->mainLoop(0);
        }
        return true;
    }

    devserver::DevServer devServer;
    std::optional<DesktopQVUtils> javaHelper;   // the helper class the desktop program registers

private:
    Settings _settings = Settings::current();
};

TEST_F(DesktopSignInTest, GuestSignInUsesTheKeptDeviceIdAndReachesTheMap) {
    startGame();
    frames(1);
    ASSERT_TRUE(waitForReplies());
    ASSERT_GT(Server::getServerTime(), 0) << "the launch's handshake was not answered";
    ASSERT_NE(dynamic_cast<LoginScene*>(scene()), nullptr);

    auto* guest = findNode<ControlButton>("Guest");
    ASSERT_NE(guest, nullptr);
    const Rect box = guest->getBoundingBox();
    tap(Vec2(box.getMidX(), box.getMidY()));
    ASSERT_TRUE(waitForReplies());
    frames(1);

    EXPECT_NE(dynamic_cast<MenuScene*>(scene()), nullptr);
    std::string keptId;
    std::getline(std::ifstream(writablePath() + DesktopQVUtils::MOBILE_ID_FILE), keptId);
    ASSERT_FALSE(keptId.empty());
    ASSERT_EQ(devServer.requestCount("login"), 1u);
    for (const auto& request : devServer.requests()) {
        if (request.endpoint != "login") continue;
        auto account = request.members.find("pa");
        ASSERT_NE(account, request.members.end());
        EXPECT_EQ(account->second, keptId);
    }
}

}  // namespace
