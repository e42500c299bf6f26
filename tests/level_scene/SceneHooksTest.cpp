// Entering and leaving a level: music, banner, the video client and the boss sheet.
#include <fstream>

#include "common/JavaHelper.h"
#include "common/QVAdsVideoDelegate.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "level/scene/GameScene.h"
#include "tests/support/LevelDocument.h"
#include "tests/support/LevelSceneFixture.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/RecordingBridge.h"

namespace {

using testing_support::RecordingAudio;
using testing_support::RecordingBridge;

// Adds recorded audio and a recorded Java bridge to the level scene harness, so the tests can read
// which sounds and platform calls a scene makes on its way in and out. The audio is a plain member
// and exists before SetUp runs; the bridge is made in SetUp and dropped in TearDown.
class SceneHooksTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        bridge = std::make_unique<RecordingBridge>(JavaHelper::kClassPath);
        bridge->recordVoid({"bannerLoad", "videoLoad", "interstitialLoad"});
    }
    void TearDown() override {
        // Released before the base fixture tears down, the reverse of the order in SetUp.
        bridge.reset();
        LevelSceneTest::TearDown();
    }

    // Swaps in an empty scene and runs one frame, so the checks that follow see the level already
    // left.
    void leave() {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frames(1);
    }

    RecordingAudio audio;
    std::unique_ptr<RecordingBridge> bridge;
};

// Builds a three by three level in three colours. An empty type or boss leaves that property out
// of the document; with a boss the target is a bare "FishRed", without one it carries a count,
// "FishRed:5".
std::string level(const std::string& type, const std::string& boss) {
    LevelDocument doc;
    doc.properties = {{"Limit", "30"}, {"Element", "FishRed,FishGreen,FishBlue"}, {"Score", "100,200,300"},
                      {"Target", boss.empty() ? "FishRed:5" : "FishRed"}};
    if (!type.empty()) doc.properties.push_back({"Type", type});
    if (!boss.empty()) doc.properties.push_back({"Boss", boss});
    doc.tiles = {LevelTile("Random")};
    // Each object uses tile 1, the only tile in the list. Its y falls as the row grows: row 0 is
    // at 240, row 2 at 80.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) doc.objects.push_back({1, col * 80.0, (3 - row) * 80.0});
    return doc.text();
}

TEST_F(SceneHooksTest, EnteringPlaysTheMusicAsksForABannerAndJoinsTheVideoClients) {
    GameScene* scene = openLevel(level("", ""), 3);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(audio->currentMusic(), "bgm_game.mp3");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    const std::vector<std::string> calls = bridge->methodsCalled();
    // Exact counts, so a second request on entry fails the test just as a missing one does.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "interstitialLoad"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "bannerLoad"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "videoLoad"), 1);
    EXPECT_TRUE(QVAdsVideoDelegate::getInstance()->hasDelegate(scene));
    EXPECT_EQ(scene->videoPropType, None);
    EXPECT_EQ(scene->freePropType, None);

    leave();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio->callsOf("stopBackgroundMusic").empty());
    EXPECT_FALSE(QVAdsVideoDelegate::getInstance()->hasDelegate(scene));
}

TEST_F(SceneHooksTest, NoVideoPropOfferOnTheLevelsThatTeachAProp) {
    // Five of these indexes are the teaching levels; 3, 5, 17 and 62 sit right beside one and
    // catch a check that is off by one.
    for (int index : {0, 3, 4, 5, 16, 17, 31, 46, 61, 62, 799}) {
        SCOPED_TRACE(index);
        GameScene* scene = openLevel(level("", ""), index);
        ASSERT_NE(scene, nullptr);
        const bool taught = index == 4 || index == 16 || index == 31 || index == 46 || index == 61;
        EXPECT_EQ(scene->videoPropOffer, !taught);
    }
}

TEST_F(SceneHooksTest, LeavingATimeLevelStopsItsFrameTick) {
    GameScene* scene = openLevel(level("Time", ""), 8);
    ASSERT_NE(scene, nullptr);
    // The tick is started by hand and asserted to be running, so that its absence after the hook
    // proves something.
    scene->scheduleUpdate();
    ASSERT_TRUE(scene->isScheduled("engine.node.update"));
    // The hook alone, before the engine's clean-up would drop every timer anyway.
    scene->onExitTransitionDidStart();
    EXPECT_FALSE(scene->isScheduled("engine.node.update"));
}

TEST_F(SceneHooksTest, LeavingABossLevelReleasesItsBossSheet) {
    // A one-frame sheet for the crab boss, found in this test's folder.
    std::ofstream(writablePath() + "textureboss-crab.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>boss-crab.png</key><dict><key>rect</key><string>0,0,10,10</string></dict></dict></dict></plist>";
    engine::FileUtils::getInstance()->addSearchPath(writablePath(), true);
    auto* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("textureboss-crab.plist"));

    // A level without a boss goes first: leaving it must keep the sheet, which ties the later
    // release to the boss level and not to leaving as such.
    GameScene* moves = openLevel(level("", ""), 10);
    ASSERT_NE(moves, nullptr);
    leave();
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("textureboss-crab.plist"));

    GameScene* boss = openLevel(level("", "Boss_2,1,500"), 14);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->targetType, TargetBoss);
    leave();
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("textureboss-crab.plist"));
}

}  // namespace
