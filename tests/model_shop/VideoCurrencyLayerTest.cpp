/*
 * Runs the same checks on the diamond popup and the coin popup through their common base, with a
 * table holding what differs. A popup registers for video results and asks for a video when it
 * enters the scene; its button shows that video, and the result pays the reward and loads the
 * next. Some tests send the result through the video delegate, as the platform would, and others
 * call onCompleted() directly to choose the result code and the reason. The outcome is read from
 * the held counts, the reward display, the message and the recorded bridge calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/InfoUtils.h"
#include "common/QVAdsVideoDelegate.h"
#include "common/VideoAdsDelegate.h"
#include "engine/io/AtomicFile.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "model/Present.h"
#include "model/Props.h"
#include "model/PurchaseCoinLayer.h"
#include "model/PurchaseDiamondLayer.h"
#include "tests/model_shop/ShopFixture.h"

using namespace engine;

namespace {

struct PopupCase {
    const char* name;
    // A function and not a finished popup, because the table is filled before the harness has
    // started the engine.
    std::function<VideoCurrencyLayer*()> make;
    const char* title;
    const char* text;
    int reason;
    PropsType kind;
    int perVideo;
};

// Tests pick entries by index, 0 for diamonds and 1 for coins, so the order has to stay.
const PopupCase kPopups[] = {
    {"diamonds", [] { return createAutoreleased<PurchaseDiamondLayer>(); }, "Get Diamonds",
     "Watch a video to get 30 diamonds", VideoDiamonds, Diamond, 30},
    {"coins", [] { return createAutoreleased<PurchaseCoinLayer>(); }, "Get Coins", "Watch a video to get 2000 coins",
     VideoCoins, Coin, 2000},
};

class VideoCurrencyLayerTest : public ShopFixture {
protected:
    // Adding the popup to the scene makes it enter, which already causes one "videoLoad". Tests
    // that count later loads clear the bridge after this call.
    VideoCurrencyLayer* open(const PopupCase& c) {
        VideoCurrencyLayer* popup = c.make();
        EXPECT_NE(popup, nullptr);
        scene()->addChild(popup);
        return popup;
    }
    // A missing child and a child that is no Label both give "", which fails a comparison with
    // real text without a crash.
    static std::string textOf(VideoCurrencyLayer* popup, const char* name) {
        auto* label = dynamic_cast<Label*>(popup->contentNode->getChildByName(name));
        return label ? label->getString() : "";
    }
    void tapButton(VideoCurrencyLayer* popup) { tap(worldCentre(popup->contentNode->getChildByName("Purchase"))); }
    // The tap lands in the middle of the screen, and the two frames let the display leave before
    // the next check or tap.
    void closeDisplay() {
        tap(Vec2(kDesignWidth / 2, kDesignHeight / 2));
        frames(2);
    }
    // The list counts from 0 and the present types from 1, hence the - 1. at() throws if the list
    // is too short.
    static unsigned rechargeReports() { return Present::getInstance()->getPresents().at(RechargePresent - 1).realizedCount(); }
};

TEST_F(VideoCurrencyLayerTest, EachPopupShowsItsVideoAndPaysItsRewardPerWatchedVideo) {
    EXPECT_EQ(PurchaseCoinLayer::coinsPerVideo(), 2000u);
    for (const PopupCase& c : kPopups) {
        SCOPED_TRACE(c.name);
        // The second round starts with empty records, so the counts below hold for each popup by
        // itself.
        bridge->clear();
        audio->clearCalls();
        const int before = Props::numOfProps(c.kind);
        VideoCurrencyLayer* popup = open(c);
        EXPECT_EQ(textOf(popup, "Title"), c.title);
        EXPECT_EQ(textOf(popup, "Text"), c.text);
        EXPECT_TRUE(QVAdsVideoDelegate::getInstance()->hasDelegate(popup));
        EXPECT_EQ(bridgeCalls("videoLoad"), 1u);

        tapButton(popup);
        EXPECT_EQ(clicksPlayed(), 1u);
        EXPECT_EQ(bridgeCalls("videoShow"), 1u);
        EXPECT_EQ(QVAdsVideoDelegate::getInstance()->getLastReason(), c.reason);

        // The delegate passes the result on to the registered popup, which adds the reward to what
        // was held, for example 30 diamonds.
        videoWatched();
        EXPECT_EQ(Props::numOfProps(c.kind), before + c.perVideo);
        EXPECT_EQ(rewardDisplays(), 1u);
        // One load on entry and one after the result, so the next video is already being fetched.
        EXPECT_EQ(bridgeCalls("videoLoad"), 2u);
        EXPECT_EQ(popup->getParent(), scene());   // stays open for the next video
        closeDisplay();

        tap(worldCentre(popup->contentNode->getChildByName("Close")));
        // Checked before the next frame: the popup signs off during the close itself, not when it
        // is destroyed later.
        EXPECT_FALSE(QVAdsVideoDelegate::getInstance()->hasDelegate(popup));
        frames(1);
        videoWatched();   // a result after the close is lost
        EXPECT_EQ(Props::numOfProps(c.kind), before + c.perVideo);
    }
}

TEST_F(VideoCurrencyLayerTest, TwoDiamondVideosPaySixtyAndCountTwiceTowardsTheRechargePresent) {
    hold(Diamond, 0);
    VideoCurrencyLayer* popup = open(kPopups[0]);
    // Each video has to be a full round with its own display and report, giving 2 x 30 = 60
    // diamonds and two reports.
    for (int video = 1; video <= 2; ++video) {
        tapButton(popup);
        videoWatched();
        EXPECT_EQ(rewardDisplays(), 1u);
        closeDisplay();
        EXPECT_EQ(rewardDisplays(), 0u);
    }
    EXPECT_EQ(Props::numOfProps(Diamond), 60);
    EXPECT_EQ(rechargeReports(), 2u);
}

TEST_F(VideoCurrencyLayerTest, FinishedPresentsGetNoReportButTheDiamondsStillCome) {
    // This stored entry makes allFinished() true. The next line confirms it, since otherwise the
    // test would prove nothing about finished presents.
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey("Player", "E2D47A5E-AFD2-473B-A324-E905393F709A", "1"));
    ASSERT_TRUE(Present::allFinished());
    hold(Diamond, 10);
    VideoCurrencyLayer* popup = open(kPopups[0]);
    popup->onCompleted(0, VideoDiamonds);
    EXPECT_EQ(Props::numOfProps(Diamond), 40);
    EXPECT_EQ(rechargeReports(), 0u);
}

TEST_F(VideoCurrencyLayerTest, ResultsOfAnotherReasonAreIgnoredWithoutReloading) {
    VideoCurrencyLayer* diamonds = open(kPopups[0]);
    bridge->clear();
    const int coins = Props::numOfProps(Coin), held = Props::numOfProps(Diamond);
    // The diamond popup gets both a watched video (0) and a broken-off one (3) with the coin
    // reason. Neither may pay, show a message or load again.
    for (int result : {0, 3}) diamonds->onCompleted(result, VideoCoins);
    EXPECT_EQ(Props::numOfProps(Coin), coins);
    EXPECT_EQ(Props::numOfProps(Diamond), held);
    EXPECT_EQ(bridgeCalls("videoLoad"), 0u);
    EXPECT_EQ(rewardDisplays(), 0u);
    EXPECT_EQ(messageText(), "");
}

TEST_F(VideoCurrencyLayerTest, UnfinishedVideosPayNothingAndReload) {
    struct Case {
        int result;
        std::string message;
    };
    // Result 3 brings a message, while 1 and -1 stay silent. All three pay nothing and still load
    // the next video.
    const Case cases[] = {{3, "Watch the whole video to get the reward."}, {1, ""}, {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        VideoCurrencyLayer* popup = open(kPopups[1]);
        bridge->clear();
        const int coins = Props::numOfProps(Coin);
        popup->onCompleted(c.result, VideoCoins);
        EXPECT_EQ(Props::numOfProps(Coin), coins);
        EXPECT_EQ(rewardDisplays(), 0u);
        EXPECT_EQ(bridgeCalls("videoLoad"), 1u);
        EXPECT_EQ(messageText(), c.message);
        if (!c.message.empty()) {
            // 2.9 s is just inside the notice's time and 2.9 + 0.2 = 3.1 s just past it.
            advance(2.9);
            EXPECT_EQ(messageText(), c.message);   // a long notice: 3 s
            advance(0.2);
            EXPECT_EQ(messageText(), "");
        }
        popup->removeFromParent();
    }
}

TEST_F(VideoCurrencyLayerTest, NoVideoReadySaysSoAndShowsNothing) {
    setVideoReady(false);
    VideoCurrencyLayer* popup = open(kPopups[0]);
    audio->clearCalls();
    tapButton(popup);
    // The click sounds before it is known whether a video can be shown, so it is heard here too.
    EXPECT_EQ(clicksPlayed(), 1u);
    EXPECT_EQ(bridgeCalls("videoShow"), 0u);
    EXPECT_EQ(messageText(), "No video is ready yet. Please try again later.");
}

TEST_F(VideoCurrencyLayerTest, ARewardThatCannotBeStoredIsNeitherShownNorReported) {
    VideoCurrencyLayer* popup = open(kPopups[0]);
    const int held = Props::numOfProps(Diamond);
    // Refuses every step of a write, so the new count cannot reach the store.
    setAtomicWriteFaultHook([](AtomicWriteStep) { return false; });
    popup->onCompleted(0, VideoDiamonds);
    // An empty function takes the hook away, ahead of the checks, so that later writes go through
    // again.
    setAtomicWriteFaultHook({});
    EXPECT_EQ(Props::numOfProps(Diamond), held);
    EXPECT_EQ(rewardDisplays(), 0u);
    EXPECT_EQ(rechargeReports(), 0u);
    EXPECT_EQ(bridgeCalls("videoLoad"), 2u);   // entry and after the result
}

}  // namespace
