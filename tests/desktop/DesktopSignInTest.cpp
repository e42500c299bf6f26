// The desktop program's start-up against a development server: its helper class answers the device
// id, so a first run signs in as a guest under the id kept in the writable folder and reaches the map;
// a later start that could not keep that folder's stores stops before touching them.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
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
namespace fs = std::filesystem;

namespace {

// Every file below `folder`, with its bytes.
std::map<std::string, std::string> folderContents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        contents[entry.path().string()] = bytes.str();
    }
    return contents;
}

struct StartOutcome {
    int status = -1;
    std::string error;
};

// Starts as main() does, in a child process: the options, then, when they allow it, the game for a
// second of frames. Run as root, the child first becomes an unprivileged user, since root writes in
// any folder whatever its mode.
StartOutcome startInChild(const DesktopOptions& options) {
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(3);
        ::unsetenv("MARIVELL_SETTINGS");
        std::string error;
        if (!applyOptions(options, "", &error)) {
            (void)!::write(channel[1], error.data(), error.size());
            ::_exit(2);
        }
        startGame();
        for (int frame = 0; frame < 60; ++frame) Director::getInstance()->mainLoop(1.0f / 60);
        HttpClient::getInstance()->waitForAll();
        Director::getInstance()->mainLoop(0);
        stopGame();
        ::_exit(0);
    }
    ::close(channel[1]);
    StartOutcome outcome;
    char buffer[256];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) outcome.error.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    return outcome;
}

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

    // A first run that signs in as a guest and reaches the map, its stores kept in the writable folder.
    void signInAsGuest() {
        startGame();
        frames(1);
        ASSERT_TRUE(waitForReplies());
        ASSERT_GT(Server::getServerTime(), 0) << "the launch's handshake was not answered";
        ASSERT_NE(dynamic_cast<LoginScene*>(scene()), nullptr);

        auto* guest = findNode<ControlButton>("Guest");
        ASSERT_NE(guest, nullptr);
        press("Guest");
        // The guest button warns first; its confirmation signs in.
        ASSERT_NE(findNode<ControlButton>("//Confirm"), nullptr);
        press("//Confirm");
        ASSERT_TRUE(waitForReplies());
        frames(1);
        ASSERT_NE(dynamic_cast<MenuScene*>(scene()), nullptr);
    }

    devserver::DevServer devServer;
    std::optional<DesktopQVUtils> javaHelper;   // the helper class the desktop program registers

private:
    Settings _settings = Settings::current();
};

TEST_F(DesktopSignInTest, GuestSignInUsesTheKeptDeviceIdAndReachesTheMap) {
    signInAsGuest();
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

TEST_F(DesktopSignInTest, AStartWithNoSettingsFileStopsBeforeTouchingTheStores) {
    // A mistyped --assets: the storage key would be empty and the stores rewritten under it.
    signInAsGuest();
    stopGame();
    const auto before = folderContents(writablePath());
    DesktopOptions options;
    options.assets = writablePath() + "no-such-assets";
    options.data = writablePath();

    const StartOutcome outcome = startInChild(options);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.error.find(options.assets + "/settings.json"), std::string::npos) << outcome.error;
    EXPECT_NE(outcome.error.find("--settings"), std::string::npos) << outcome.error;
    EXPECT_NE(outcome.error.find("MARIVELL_SETTINGS"), std::string::npos) << outcome.error;
    EXPECT_EQ(folderContents(writablePath()), before);
}

TEST_F(DesktopSignInTest, AStartWithADataFolderItCannotWriteStopsAndLeavesItAsItWas) {
    signInAsGuest();
    stopGame();
    const fs::path settingsFile = fs::temp_directory_path() / ("marivell-settings-" + std::to_string(::getpid()) + ".json");
    const Settings& settings = Settings::current();
    std::ofstream(settingsFile) << "{\"storageKey\": \"" << settings.storageKey << "\", "
                                << "\"textureKey\": [1, 2, 3, 4], \"serverHost\": \"" << devServer.host() << "\", "
                                << "\"shareHost\": \"127.0.0.1:1\"}";
    const auto before = folderContents(writablePath());
    DesktopOptions options;
    options.settings = settingsFile.string();
    options.data = writablePath();

    ::chmod(writablePath().c_str(), 0555);
    const StartOutcome outcome = startInChild(options);
    ::chmod(writablePath().c_str(), 0755);
    fs::remove(settingsFile);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.error.find("cannot write in the data folder " + writablePath()), std::string::npos)
        << outcome.error;
    EXPECT_EQ(folderContents(writablePath()), before);
    EXPECT_EQ(devServer.requestCount("login"), 1u) << "the start registered another guest";
}

}  // namespace
