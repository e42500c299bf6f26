// The whole start-up path against an in-process development server: a first launch signs in as a
// guest and reaches the map; the next launch goes to the map through the splash.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/AppStart.h"
#include "app/LoadingScene.h"
#include "common/JavaHelper.h"
#include "common/QVLoginWrapper.h"
#include "engine/base/Director.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/ControlButton.h"
#include "map/MenuScene.h"
#include "model/Life.h"
#include "model/Props.h"
#include "model/Role.h"
#include "screens/LoginScene.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/app/AppFixture.h"
#include "tests/support/RecordingBridge.h"
#include "tools/devserver/DevServer.h"

using namespace engine;

namespace {

constexpr const char* kDeviceId = "desktop-device-7";

class GuestSignInTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        std::string error;
        auto settings = Settings::load(std::string(MARIVELL_SOURCE_DIR) + "/assets/settings.json", &error);
        ASSERT_TRUE(settings) << error;
        ASSERT_TRUE(devServer.start(0, &error)) << error;
        settings->serverHost = devServer.host();
        Settings::setCurrent(*settings);
        bridge.answer("getMobileId", kDeviceId);
        Sync::destroyInstance();
    }
    void TearDown() override {
        waitForReplies();
        devServer.stop();
        Sync::destroyInstance();
        AppFixture::TearDown();
    }

    // Runs zero-length frames until every reply has been handled (at most a few seconds of real time).
    bool waitForReplies() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (HttpClient::getInstance()->pendingCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Director::getInstance()->mainLoop(0);
        }
        return true;
    }

    void launchForReal() {
        startApplication()->applicationDidFinishLaunching();
        frames(1);
        ASSERT_TRUE(waitForReplies());
        ASSERT_GT(Server::getServerTime(), 0) << "the launch's handshake was not answered";
    }

    devserver::DevServer devServer;
    testing_support::RecordingBridge bridge{JavaHelper::kClassPath};
};

TEST_F(GuestSignInTest, GuestSignInReachesTheMapAndTheNextLaunchGoesThroughTheSplash) {
    launchForReal();
    auto* login = dynamic_cast<LoginScene*>(scene());
    ASSERT_NE(login, nullptr);
    auto* guest = findNode<ControlButton>("Guest");
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->getTag(), LoginScene::kGuestButtonTag);

    press("Guest");
    // The guest button warns first; its confirmation signs in.
    ASSERT_NE(findNode<ControlButton>("//Confirm"), nullptr);
    press("//Confirm");
    ASSERT_TRUE(waitForReplies());
    frames(1);

    auto* map = dynamic_cast<MenuScene*>(scene());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->focusLevel, 0);
    EXPECT_EQ(QVLoginWrapper::getDelegate(), nullptr);   // the login scene let go when it left
    EXPECT_TRUE(Server::isPassportChose());
    EXPECT_EQ(Server::getPassportType(), Guest);
    EXPECT_FALSE(Server::getIDCode().empty());
    // The new account's copy, downloaded at the sign-in, holds a fresh install's start values.
    EXPECT_EQ(Props::numOfProps(Coin), 5000);
    EXPECT_EQ(Props::numOfProps(Diamond), 50);
    EXPECT_EQ(Role::getInstance()->getLevel(), 1);
    EXPECT_EQ(Life::getLives(), Life::getMaxLives());
    ASSERT_EQ(devServer.requestCount("login"), 1u);
    for (const auto& request : devServer.requests()) {
        if (request.endpoint != "login") continue;
        auto account = request.members.find("pa");
        ASSERT_NE(account, request.members.end());
        EXPECT_EQ(account->second, kDeviceId);
    }

    launchForReal();
    EXPECT_NE(dynamic_cast<LoadingScene*>(scene()), nullptr);
    advance(0.2);
    EXPECT_NE(dynamic_cast<MenuScene*>(scene()), nullptr);
}

TEST_F(GuestSignInTest, AGuestSignInWithNoDeviceIdStaysOnTheLoginSceneWithAMessage) {
    bridge.answer("getMobileId", "");
    launchForReal();
    auto* guest = findNode<ControlButton>("Guest");
    ASSERT_NE(guest, nullptr);

    press("Guest");
    // The guest button warns first; its confirmation signs in.
    ASSERT_NE(findNode<ControlButton>("//Confirm"), nullptr);
    press("//Confirm");
    ASSERT_TRUE(waitForReplies());
    frames(1);

    EXPECT_NE(dynamic_cast<LoginScene*>(scene()), nullptr);
    EXPECT_FALSE(Server::isPassportChose());
    EXPECT_EQ(devServer.requestCount("login"), 0u);
    EXPECT_NE(scene()->getChildByName("MyGlobalMsgBox"), nullptr);
}

}  // namespace
