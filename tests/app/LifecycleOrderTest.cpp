// The order of the launch, of going to the background and of coming back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/AppStart.h"
#include "app/LoadingScene.h"
#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/audio/Audio.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/MenuScene.h"
#include "server/Server.h"
#include "tests/app/AppFixture.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Where the install time is kept in the store "Player".
const char* const kInstallTimeKey = "A12FDF14-EED6-4B53-BA88-0C4D4664FE6B";

bool installTimeStored() { return !InfoUtils::getInstance()->stringForKey("Player", kInstallTimeKey).empty(); }

using LifecycleOrderTest = AppFixture;

TEST_F(LifecycleOrderTest, LaunchSetsEverythingUpBeforeTheHandshakeAndChoosesTheSceneLast) {
    Settings settings = Settings::current();
    settings.textureKey = {0x11, 0x22, 0x33, 0x44};
    Settings::setCurrent(settings);
    CommonUtils::setSoundAvailable(false);

    atHandshake = [] {
        // Everything before the handshake is in place by then; the install time comes after it.
        EXPECT_EQ(FileUtils::getInstance()->getSearchPaths().size(), 3u);
        EXPECT_EQ(Director::getInstance()->getOpenGLView()->getDesignResolutionSize(), Size(768, 1366));
        EXPECT_TRUE(TextureOptions::getPVRImagesHavePremultipliedAlpha());
        uint32_t key[4] = {};
        TextureOptions::getPvrEncryptionKey(key);
        EXPECT_THAT(key, ElementsAre(0x11u, 0x22u, 0x33u, 0x44u));
        EXPECT_TRUE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("texture.plist"));
        EXPECT_FALSE(installTimeStored());
    };
    launch(false);

    EXPECT_THAT(log, ElementsAre("setEffectsVolume", "setBackgroundMusicVolume", "preloadEffect click.mp3",
                                 "preloadEffect getprops.mp3", "handshake", "isPassportChose"));
    EXPECT_TRUE(installTimeStored());
    // Effects switched off play at the muted volume, not at none.
    EXPECT_FLOAT_EQ(Audio::get()->getEffectsVolume(), 0.001f);
}

TEST_F(LifecycleOrderTest, BackgroundSendsItsEventWhileTheClockStillRunsAndForegroundShakesHandsAgain) {
    AppDelegate* app = launch(true);
    frames(1);
    Server::setServerTime(1'800'000'000);
    int64_t clockAtEvent = -1;
    Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        AppDelegate::kEnterBackgroundEvent, [&](EventCustom*) {
            clockAtEvent = Server::getServerTime();
            log.push_back("event");
        });
    log.clear();

    app->applicationDidEnterBackground();
    EXPECT_THAT(log, ElementsAre("pauseBackgroundMusic (stopped)", "pauseAllEffects (stopped)", "event",
                                 "disconnect"));
    EXPECT_GE(clockAtEvent, 1'800'000'000);
    EXPECT_EQ(Server::getServerTime(), 0);

    log.clear();
    // The install time, lost meanwhile, is recorded again after the handshake.
    InfoUtils::getInstance()->clearFile("Player");
    atHandshake = [] { EXPECT_FALSE(installTimeStored()); };
    app->applicationWillEnterForeground();
    EXPECT_THAT(log, ElementsAre("resumeBackgroundMusic (running)", "resumeAllEffects (running)", "handshake"));
    EXPECT_TRUE(installTimeStored());
}

// The digest of a store's last write waits under a second key until a flush: going to the
// background and a clean quit leave the digests of record on disk.
TEST_F(LifecycleOrderTest, BackgroundAndQuitLeaveEveryStoredDigestOfRecordOnDisk) {
    // Read from the settings file itself: the settings held in memory stay as they are.
    auto digestsOfRecordOnDisk = [] {
        FileUtils* files = FileUtils::getInstance();
        const ValueMap settings = files->getValueMapFromFile(files->getWritablePath() + "UserDefault.xml");
        const auto text = [&settings](const char* key) {
            const auto found = settings.find(key);
            return found == settings.end() ? std::string() : found->second.asString();
        };
        const std::string file = files->getWritablePath() + "InfoPlayer.plist";
        return text("InfoPlayer") == InfoUtils::getInstance()->getInfoToken(file) && text("InfoPlayerPending").empty();
    };
    AppDelegate* app = launch(true);
    frames(1);
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey("Player", "Probe", "1"));
    ASSERT_FALSE(digestsOfRecordOnDisk()) << "the write itself leaves its digest pending";
    app->applicationDidEnterBackground();
    EXPECT_TRUE(digestsOfRecordOnDisk());

    app->applicationWillEnterForeground();
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey("Player", "Probe", "2"));
    destroyApplication();
    EXPECT_TRUE(digestsOfRecordOnDisk());
}

TEST_F(LifecycleOrderTest, NothingMovesWhileInTheBackground) {
    AppDelegate* app = launch(true);
    frames(1);
    app->applicationDidEnterBackground();
    advance(1);
    // The splash would have handed over after 0.1 s of running frames.
    EXPECT_NE(dynamic_cast<LoadingScene*>(scene()), nullptr);
    app->applicationWillEnterForeground();
    advance(0.2);
    EXPECT_NE(dynamic_cast<MenuScene*>(scene()), nullptr);
}

}  // namespace
