// The game's side of the Java helper: ads, rewarded videos, login and the platform calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/RecordingBridge.h"
#include "StoreTestSupport.h"
#include "common/AdUtils.h"
#include "common/CommonUtils.h"
#include "common/JavaCallbacks.h"
#include "common/JavaHelper.h"
#include "common/NativeAds.h"
#include "common/QVLoginWrapper.h"
#include "common/VideoAds.h"
#include "engine/platform/NativeCallbacks.h"

using testing_support::RecordingBridge;

namespace {

// Runs the game's Java-facing classes against a RecordingBridge registered under
// JavaHelper::kClassPath. Calls going out are read back from the bridge, and results coming in are
// raised through engine::NativeCallbacks, which need a frame to reach the game.
class JavaBridgeTest : public StoreTest {
protected:
    void SetUp() override {
        // The base set-up unregisters every Java class, so the bridge has to be made after it or
        // its registration would be lost.
        StoreTest::SetUp();
        JavaCallbacks::install();
        bridge = std::make_unique<RecordingBridge>(JavaHelper::kClassPath);
    }
    void TearDown() override {
        bridge.reset();
        // The handlers are process-wide, so they are emptied here rather than left for the next
        // test.
        engine::NativeCallbacks::setHandlers({});
        StoreTest::TearDown();
    }
    std::unique_ptr<RecordingBridge> bridge;
};

// The log belongs to the test and is shared by its clients, so one vector shows the order of calls
// across all of them. It must outlive every client that writes to it.
struct VideoClient : VideoAdsDelegate {
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> onComplete;
    VideoClient(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void onCompleted(int result, int reason) override {
        log->push_back(name + " completed " + std::to_string(result) + "," + std::to_string(reason));
        // The entry is logged before the hook runs, so a hook that changes the delegates still
        // leaves a trace of the call that triggered it.
        if (onComplete) onComplete();
    }
    void onReady() override { log->push_back(name + " ready"); }
};

// Each result becomes one line with its fields joined by spaces. The texts are appended to a
// std::string, so none of them may be null.
struct LoginClient : QVLoginWrapperDelegate {
    std::vector<std::string> log;
    void loginSucceed(const char* type, const char* account, const char* nickname, const char* imageUrl) override {
        log.push_back(std::string("succeed ") + type + " " + account + " " + nickname + " " + imageUrl);
    }
    void loginFailed() override { log.push_back("failed"); }
    void loginCancelled() override { log.push_back("cancelled"); }
};

TEST_F(JavaBridgeTest, EachCallReachesItsJavaMethod) {
    // The list below is compared whole with methodsCalled(), so a call that is missing, doubled or
    // out of order fails the test.
    bridge->recordVoid({"bannerLoad", "bannerRemove", "bannerHide", "bannerShow", "interstitialLoad",
                        "interstitialShow", "nativeLoad", "nativeRemove", "videoLoad", "videoShow", "weChatLogin",
                        "skipMarket"});
    bridge->recordText({"setClipboard", "appShare"});
    AdUtils::bannerLoad(true, 2.0f);
    AdUtils::bannerRemove();
    AdUtils::bannerHide();
    AdUtils::bannerShow();
    AdUtils::interstitialLoad();
    AdUtils::interstitialShow();
    NativeAds::load();
    NativeAds::remove();
    VideoAds::load();
    VideoAds::show(VideoCoins);
    QVLoginWrapper::loginByWechat();
    EXPECT_TRUE(CommonUtils::rateUs());
    CommonUtils::copyToPasteboard("invite 42");
    CommonUtils::share(engine::Vec2(), "abc", "ignored", nullptr, false, true);
    EXPECT_EQ(bridge->methodsCalled(),
              (std::vector<std::string>{"bannerLoad", "bannerRemove", "bannerHide", "bannerShow", "interstitialLoad",
                                        "interstitialShow", "nativeLoad", "nativeRemove", "videoLoad", "videoShow",
                                        "weChatLogin", "skipMarket", "setClipboard", "appShare"}));
    // Twelve void calls come first and take indexes 0 to 11, which puts setClipboard at 12 and
    // appShare at 13.
    EXPECT_EQ(bridge->calls()[12].argument, "invite 42");
    // The shared text is "abc" followed directly by an address built on the share host from
    // useTestSettings. The third argument of share, "ignored", appears nowhere in it.
    EXPECT_EQ(bridge->calls()[13].argument, "abchttp://share.test:1/marivell");
    EXPECT_TRUE(AdUtils::enable());
    EXPECT_EQ(AdUtils::bannerHeight(), 120);
}

TEST_F(JavaBridgeTest, TextAnswersAndTheirDefaultsWithoutTheHelper) {
    bridge.reset();   // no Java helper at all
    // With no class registered, yes/no questions read as no, the device id is empty and the
    // version falls back to "1.0".
    EXPECT_FALSE(VideoAds::isReady());
    EXPECT_FALSE(QVLoginWrapper::canLoginByWechat());
    EXPECT_EQ(CommonUtils::getDeviceUID(), "");
    EXPECT_EQ(CommonUtils::getAppVersion(), "1.0");
    VideoAds::show(VideoProps);   // skipped, harmlessly

    bridge = std::make_unique<RecordingBridge>(JavaHelper::kClassPath);
    struct Case {
        std::string answer;
        bool yes;
    };
    // Only the exact text "1" means yes. A trailing space or the word "true" counts as no, just
    // like an empty answer.
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"", false}, Case{"1 ", false}, Case{"true", false}}) {
        bridge->answer("videoIsReady", c.answer);
        bridge->answer("canWeChatLogin", c.answer);
        EXPECT_EQ(VideoAds::isReady(), c.yes) << "'" << c.answer << "'";
        EXPECT_EQ(QVLoginWrapper::canLoginByWechat(), c.yes) << "'" << c.answer << "'";
    }
    bridge->answer("getMobileId", "abc-123");
    bridge->answer("getVersion", "2.4.1");
    EXPECT_EQ(CommonUtils::getDeviceUID(), "abc-123");
    EXPECT_EQ(CommonUtils::getAppVersion(), "2.4.1");
}

TEST_F(JavaBridgeTest, ShareCallbackRunsAfterATenthOfASecondOfFrameTime) {
    bridge->recordText({"appShare"});
    int runs = 0;
    // The callback is held back on frame time: five frames are too few, the next 0.1 second takes
    // it past the delay, and a further second shows that it does not repeat.
    CommonUtils::share(engine::Vec2(), "abc", "", [&runs] { ++runs; }, false, false);
    frames(5);
    EXPECT_EQ(runs, 0);
    advance(0.1);
    EXPECT_EQ(runs, 1);
    advance(1.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(JavaBridgeTest, AVideoRewardReachesEveryClientWithTheLastReason) {
    bridge->recordVoid({"videoShow"});
    std::vector<std::string> log;
    VideoClient lottery(&log, "lottery"), coins(&log, "coins");
    VideoAds::addDelegate(&lottery);
    // Adding the same client again has no effect: each event below logs "lottery" once.
    VideoAds::addDelegate(&lottery);
    VideoAds::addDelegate(&coins);

    // Delivers the first two entries, both with reason 0. The two events raised after the shows
    // stay queued, so the log still holds two entries until the next frame.
    engine::NativeCallbacks::videoReward();
    frames(1);   // before any show the reason is 0
    VideoAds::show(VideoDiamonds);
    // The second show replaces the reason of the first, so the reward that follows carries 3 for
    // VideoLottery and the VideoDiamonds reason is never delivered.
    VideoAds::show(VideoLottery);
    engine::NativeCallbacks::videoReady();
    engine::NativeCallbacks::videoReward();
    EXPECT_TRUE(log.size() == 2) << "callbacks wait for the main thread";
    frames(1);

    std::vector<std::string> expected = {"lottery completed 0,0", "coins completed 0,0", "lottery ready",
                                         "coins ready", "lottery completed 0,3", "coins completed 0,3"};
    // Address order: whichever client lives at the lower address goes first.
    if (&coins < &lottery) {
        // Each event fills two neighbouring entries, one per client, so swapping 0 with 1, 2 with
        // 3 and 4 with 5 reverses the clients without changing the order of events.
        for (size_t i = 0; i < expected.size(); i += 2) std::swap(expected[i], expected[i + 1]);
    }
    EXPECT_EQ(log, expected);

    // The reason outlasts both the reward and the removal: with no new show, the next reward still
    // reports 3.
    VideoAds::removeDelegate(&lottery);
    log.clear();
    engine::NativeCallbacks::videoReward();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"coins completed 0,3"}));
    // The client lives on this test's stack while the delegate list does not, so it has to be
    // removed before the test returns.
    VideoAds::removeDelegate(&coins);
}

TEST_F(JavaBridgeTest, AClientRemovedDuringAFanOutIsNotCalledAndOneAddedWaits) {
    std::vector<std::string> log;
    auto first = std::make_unique<VideoClient>(&log, "first");
    auto second = std::make_unique<VideoClient>(&log, "second");
    VideoClient late(&log, "late");
    // Whichever is called first destroys the other and brings in a new client.
    VideoClient* lower = std::min(first.get(), second.get());
    // Delegates are called in address order, so the lower one runs first while the other is still
    // due in the same fan-out. `other` refers to the owning pointer itself, so the reset really
    // destroys the client, and a fan-out that still called it would use freed memory.
    lower->onComplete = [&] {
        std::unique_ptr<VideoClient>& other = lower == first.get() ? second : first;
        VideoAds::removeDelegate(other.get());
        other.reset();
        VideoAds::addDelegate(&late);
    };
    VideoAds::addDelegate(first.get());
    VideoAds::addDelegate(second.get());
    VideoAds::show(VideoContinue);

    engine::NativeCallbacks::videoReward();
    frames(1);
    // One entry proves two things: the destroyed client was skipped, and `late` was not called in
    // the fan-out that added it, whichever address it has.
    ASSERT_EQ(log.size(), 1u) << "the removed client is skipped";

    // Without this the hook would run again on the next reward, when the pointer it refers to is
    // already empty.
    lower->onComplete = nullptr;
    log.clear();
    engine::NativeCallbacks::videoReward();
    frames(1);
    EXPECT_EQ(log.size(), 2u) << "the client added during the last fan-out hears the next one";
    VideoAds::removeDelegate(lower);
    VideoAds::removeDelegate(&late);
}

TEST_F(JavaBridgeTest, LoginResultsReachTheDelegateSetWhenTheyArrive) {
    LoginClient scene;
    engine::NativeCallbacks::loginCancelled();   // no login scene showing: dropped
    frames(1);

    QVLoginWrapper::setDelegate(&scene);
    EXPECT_EQ(QVLoginWrapper::getDelegate(), &scene);
    // All three results are raised before a frame runs, so this also checks that queued results
    // arrive in the order they were raised.
    engine::NativeCallbacks::loginSucceed("2", "wx-account", "Nemo", "http://pic.test/n.png");
    engine::NativeCallbacks::loginFailed();
    engine::NativeCallbacks::loginCancelled();
    frames(1);
    EXPECT_EQ(scene.log, (std::vector<std::string>{"succeed 2 wx-account Nemo http://pic.test/n.png", "failed",
                                                   "cancelled"}));

    // The delegate is looked up on delivery, not when the result is raised. This failure is queued
    // while the scene is set but handed out after it is cleared, so the log stays at three
    // entries.
    engine::NativeCallbacks::loginFailed();
    QVLoginWrapper::setDelegate(nullptr);   // the scene left before the result was delivered
    frames(1);
    EXPECT_EQ(scene.log.size(), 3u);
}

}  // namespace
