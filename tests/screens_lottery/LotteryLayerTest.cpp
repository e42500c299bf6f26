// The lottery page on the virtual clock: its idle states, free, video and paid spins from the tap
// to the prize, spin-again, refused payments, the video window, and the rebuilds.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "common/RandomDevice.h"
#include "common/VideoAds.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "model/Achievement.h"
#include "model/Props.h"
#include "model/PurchaseDiamondLayer.h"
#include "model/Reward.h"
#include "model/Task.h"
#include "screens/LotteryLayer.h"
#include "screens/LotteryRules.h"
#include "server/Server.h"
#include "tests/support/FeatureScreenFixture.h"
#include "tests/support/ModelTestSupport.h"

using namespace engine;

namespace {

// Seeds that draw a sector from the middle of its range.
constexpr uint32_t kCoinSeed = 22688;    // sector 6: 3000 coins
// The sector that gives no prize but another spin.
constexpr uint32_t kAgainSeed = 18907;   // sector 5
// Where the device clock starts. It is separate from the server's clock: the window for video
// spins follows this one, the free spin the other.
constexpr int64_t kDeviceNow = 1700000000;
// A seed whose task list holds the lottery task.
constexpr uint32_t kTaskListSeed = 5;

// Plays the page on virtual time. drawWith() fixes the sector, hold() the player's props, and
// waitForTurn() carries a spin to its end, where payment and prize are settled. The page is
// replaced by a new object when it refreshes, so tests compare pointers to notice that and call
// current() for the page now shown.
class LotteryLayerTest : public FeatureScreenFixture {
protected:
    // Half a day from either midnight, so a turn of a few seconds cannot run into another day
    // unless a test wants it to.
    static constexpr int64_t kNoon = kDayStart + kDay / 2;

    void SetUp() override {
        FeatureScreenFixture::SetUp();
        // Reads the member at every call, so a test moves the device clock by changing deviceNow.
        // It holds the fixture's address and is therefore removed in TearDown.
        DeviceClock::setSource([this] { return deviceNow; });
        Server::setServerTime(kNoon);
    }
    void TearDown() override {
        DeviceClock::setSource(nullptr);
        FeatureScreenFixture::TearDown();
    }

    // Every draw gets the same number until the next call, including the draw of the task list if
    // that happens meanwhile.
    static void drawWith(uint32_t seed) {
        RandomDevice::setSource([seed] { return seed; });
    }
    // Gives the first lottery page among the scene's direct children, or nullptr when none is
    // open.
    static LotteryLayer* page(Node* scene) {
        for (Node* child : scene->getChildren())
            if (auto* found = dynamic_cast<LotteryLayer*>(child)) return found;
        return nullptr;
    }
    LotteryLayer* current() const { return page(scene()); }
    // Needs an open page; current() is used without a check.
    void pressSpin() { tapNode(current()->spinButton); }
    // The wheel's whole turn; its end has paid and shown the prize, or the message.
    void waitForTurn() { advance(5.6); }
    // The type counts from 1 and the list from 0. at() throws if the entry is missing instead of
    // reading past the end.
    static int spinsCounted() {
        return Achievement::getInstance()->getAchievements().at(LotteryAchievement - 1).realized.value();
    }

    // -1 when today's list has no lottery task.
    static int lotteryTaskProgress() {
        for (const TaskInfo& task : Task::getInstance()->getTasks())
            if (task.type == LotteryTask) return task.realized.value();
        return -1;
    }

    int64_t deviceNow = kDeviceNow;
};

TEST_F(LotteryLayerTest, WithoutServerTimeTheButtonIsDisabled) {
    Server::setServerTime(0);
    LotteryLayer* lottery = open<LotteryLayer>();
    EXPECT_FALSE(lottery->spinButton->isEnabled());
    EXPECT_NE(lottery->getChildByName("NeedServer"), nullptr);
    EXPECT_NE(lottery->getChildByName("Pointer"), nullptr);
    // A disabled button takes no tap, so the handler is called directly to see that it refuses as
    // well.
    lottery->lotteryBtnTouchUpInside(lottery->spinButton, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(messageText(), "Can't reach the server. Please check your network and try again.");
}

TEST_F(LotteryLayerTest, TheFreeSpinIsDueAWholeDayAfterItsDateAndTheCountdownRebuildsThePage) {
    ASSERT_TRUE(Server::setLotteryDate(kDayStart, false));
    // Exactly one day after the stored date the spin is still a paid one, with the countdown at
    // zero. It becomes free only once the day has been exceeded.
    Server::setServerTime(kDayStart + kDay);
    LotteryLayer* first = open<LotteryLayer>();
    EXPECT_EQ(first->spinButton->getTag(), LotteryLayer::kPaidSpin);
    EXPECT_EQ(labelText(first->spinButton->getChildByName("Face"), "Price"), "30");
    EXPECT_EQ(labelText(first->getChildByName("Countdown"), "Time"), "00:00:00");
    // Tells whether the first page still exists without touching a pointer that may no longer be
    // valid.
    const AliveToken firstAlive = first->aliveToken();
    advance(1.02);
    EXPECT_FALSE(firstAlive.alive());
    // The tick came at the same whole second, so once more; then the free spin is due.
    advance(1.0);
    EXPECT_EQ(current()->spinButton->getTag(), LotteryLayer::kFreeOrVideoSpin);
    EXPECT_NE(current()->spinButton->getChildByName("Face")->getChildByName("FreeNow"), nullptr);
    EXPECT_EQ(current()->getChildByName("Countdown"), nullptr);
}

TEST_F(LotteryLayerTest, AFreeSpinTurnsTheDrawnSectorUnderThePointerStoresTheDayAndGrantsThePrize) {
    drawWith(kCoinSeed);
    hold(Coin, 0);
    LotteryLayer* lottery = open<LotteryLayer>();
    int closed = 0;
    // Counts how often the opener is told of a close; a rebuild in between must neither call nor
    // lose it.
    lottery->closeCallback = [&closed] { ++closed; };
    ASSERT_EQ(lottery->spinButton->getTag(), LotteryLayer::kFreeOrVideoSpin);
    pressSpin();
    EXPECT_TRUE(lottery->closeLocked);
    EXPECT_FALSE(lottery->spinButton->isEnabled());
    EXPECT_EQ(lottery->spinButton->getChildByName("Face"), nullptr);
    EXPECT_EQ(effectsPlayed("lottery"), 1u);
    // The spin counts for the achievement at the tap, well before the prize.
    EXPECT_EQ(spinsCounted(), 1);

    // Stops a tenth of a second before the wheel does; the 0.2 seconds after that take it past the
    // end.
    advance(lottery_rules::turnSeconds(lottery_rules::turnAngle(6)) - 0.1);
    EXPECT_EQ(Props::numOfProps(Coin), 0);   // paid and granted only when the wheel stops
    advance(0.2);
    // Eleven whole turns are 3960 degrees. Sectors are 30 degrees wide and counted from 0, so the
    // middle of sector 6 lies at 195, and the wheel comes to rest at 3765.
    EXPECT_NEAR(lottery->wheel->getRotation(), 3960 - 30 * 6.5, 0.01);
    EXPECT_EQ(Server::getLotteryDate(), kDayStart);
    EXPECT_EQ(Props::numOfProps(Coin), 3000);
    EXPECT_EQ(rewardDisplays(), 1u);
    EXPECT_EQ(current(), lottery);

    closeRewardDisplays();
    ASSERT_NE(current(), nullptr);
    EXPECT_NE(current(), lottery);
    // Closing the prize has built a new page, and as the day is now stored, the next spin costs
    // diamonds.
    EXPECT_EQ(current()->spinButton->getTag(), LotteryLayer::kPaidSpin);
    // The rebuilt page keeps the opener's close callback.
    current()->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(closed, 1);
}

TEST_F(LotteryLayerTest, APaidSpinTakesThirtyDiamondsAtTheEndOfTheTurn) {
    ASSERT_TRUE(Server::setLotteryDate(kDayStart, false));
    drawWith(kCoinSeed);
    hold(Diamond, 40);
    hold(Coin, 0);
    LotteryLayer* lottery = open<LotteryLayer>();
    ASSERT_EQ(lottery->spinButton->getTag(), LotteryLayer::kPaidSpin);
    pressSpin();
    // The tap checks the diamonds but takes none; 40 become 10 only when the wheel stops.
    EXPECT_EQ(Props::numOfProps(Diamond), 40);
    waitForTurn();
    EXPECT_EQ(Props::numOfProps(Diamond), 10);
    EXPECT_EQ(Props::numOfProps(Coin), 3000);
    // A paid spin leaves the date of the last free one alone.
    EXPECT_EQ(Server::getLotteryDate(), kDayStart);
}

TEST_F(LotteryLayerTest, SpinAgainPaysAndGrantsNothingAndRebuildsASecondLater) {
    drawWith(kAgainSeed);
    // Set once for the three rounds, so a charge in any of them would show as less than 40.
    hold(Diamond, 40);
    struct Case {
        const char* name;
        int64_t lotteryDate;
        bool video;
    };
    // The same sector is drawn for a free, a paid and a video spin. The stored date decides
    // between free and paid, and a ready video goes before both.
    for (const Case& c : {Case{"free", 0, false}, Case{"paid", kDayStart, false}, Case{"video", kDayStart, true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Server::setLotteryDate(c.lotteryDate, false));
        setVideoReady(c.video);
        LotteryLayer* lottery = open<LotteryLayer>();
        pressSpin();
        if (c.video) videoWatched();
        waitForTurn();
        EXPECT_EQ(messageText(), "Spin again!");
        EXPECT_EQ(Server::getLotteryDate(), c.lotteryDate);
        EXPECT_EQ(Props::numOfProps(Diamond), 40);
        EXPECT_EQ(rewardDisplays(), 0u);
        advance(1.0);
        ASSERT_NE(current(), nullptr);
        EXPECT_NE(current(), lottery);
        // Checked for the free round only: its date is still 0, so the repeated spin must be free
        // again.
        if (c.lotteryDate == 0) {
            EXPECT_EQ(current()->spinButton->getTag(), LotteryLayer::kFreeOrVideoSpin);
        }
        // Removes the rebuilt page so that the next round opens the only one.
        current()->removeFromParent();
        advance(1.0);   // the message goes
    }
    // The video spin counts towards the window's five all the same.
    EXPECT_EQ(CommonUtils::freeLotteryTimes(), 1);
}

TEST_F(LotteryLayerTest, DiamondsSpentDuringTheTurnEndInFailureWithoutPrize) {
    ASSERT_TRUE(Server::setLotteryDate(kDayStart, false));
    // The task list is drawn at its first use, in the check below. This seed puts the lottery task
    // in it, and the wheel's seed replaces it afterwards.
    drawWith(kTaskListSeed);
    ASSERT_EQ(lotteryTaskProgress(), 0);
    drawWith(kCoinSeed);
    hold(Diamond, 30);
    hold(Coin, 0);
    LotteryLayer* lottery = open<LotteryLayer>();
    pressSpin();
    // The 30 diamonds were just enough at the tap. One less at the end makes the payment fail,
    // which shows that the price is checked again there.
    hold(Diamond, 29);
    waitForTurn();
    EXPECT_EQ(messageText(), "The spin could not be paid");
    EXPECT_EQ(Props::numOfProps(Diamond), 29);
    EXPECT_EQ(Props::numOfProps(Coin), 0);
    EXPECT_EQ(rewardDisplays(), 0u);
    // Achievement and task were counted at the tap and keep their count although the spin failed.
    EXPECT_EQ(spinsCounted(), 1);
    EXPECT_EQ(lotteryTaskProgress(), 1);
    advance(1.0);
    EXPECT_NE(current(), lottery);
}

// The wheel turns for more than five seconds: a free spin tapped just before midnight is that day's
// spin, and the next day's is still due when the wheel stops.
TEST_F(LotteryLayerTest, AFreeSpinTappedJustBeforeMidnightIsThatDaysSpin) {
    ASSERT_TRUE(Server::setLotteryDate(kDayStart - kDay, false));
    // Two seconds before midnight, so the wheel stops on the following day.
    Server::setServerTime(kDayStart + kDay - 2);
    drawWith(kCoinSeed);
    hold(Coin, 0);
    open<LotteryLayer>();
    pressSpin();
    waitForTurn();
    EXPECT_EQ(Props::numOfProps(Coin), 3000);
    // The stored day is that of the tap, not of the stop. Were it the next day, that day's free
    // spin would be lost.
    EXPECT_EQ(Server::getLotteryDate(), kDayStart);
    EXPECT_GT(Server::getServerTime(), kDayStart + kDay + 1);
    EXPECT_TRUE(lottery_rules::freeSpinDue(Server::getLotteryDate(), Server::getServerTime()));
}

TEST_F(LotteryLayerTest, APrizeThatCannotBeGivenCostsNothing) {
    drawWith(kCoinSeed);
    // Coins past the counts' range are refused.
    const int coins = std::numeric_limits<int32_t>::max() - 10;
    // Only 10 coins fit below the limit, so the prize of 3000 is refused. In both rounds the price
    // must then stay unpaid: the date for the free spin, the diamonds for the paid one.
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free ? "free spin" : "paid spin");
        ASSERT_TRUE(Server::setLotteryDate(free ? 0 : kDayStart, false));
        hold(Diamond, 40);
        hold(Coin, coins);
        open<LotteryLayer>();
        pressSpin();
        waitForTurn();
        EXPECT_EQ(messageText(), "The spin could not be paid");
        EXPECT_EQ(Props::numOfProps(Coin), coins);
        EXPECT_EQ(Props::numOfProps(Diamond), 40);
        EXPECT_EQ(Server::getLotteryDate(), free ? 0 : kDayStart);
        EXPECT_EQ(rewardDisplays(), 0u);
        advance(1.0);
        current()->removeFromParent();
        advance(1.0);   // the message goes
    }
}

TEST_F(LotteryLayerTest, AFreeSpinWhoseDayCannotBeStoredFailsAndStaysDue) {
    drawWith(kCoinSeed);
    hold(Coin, 0);
    open<LotteryLayer>();
    pressSpin();
    // Set after the tap, so opening the page and starting the spin could still write, and the
    // failure falls on the settlement at the end of the turn.
    model_test::failStoreWritesAfter("Player", 0);
    waitForTurn();
    model_test::allowStoreWrites();
    EXPECT_EQ(messageText(), "The spin could not be paid");
    EXPECT_EQ(Server::getLotteryDate(), 0);
    EXPECT_EQ(Props::numOfProps(Coin), 0);
    advance(1.0);
    // With the date still at 0, the rebuilt page offers the free spin again.
    EXPECT_EQ(current()->spinButton->getTag(), LotteryLayer::kFreeOrVideoSpin);
}

// A free spin is due throughout, yet the ready video is used first, and the fifth video uses up
// the window.
TEST_F(LotteryLayerTest, AReadyVideoGoesBeforeADueFreeSpinUntilFiveVideosInFourHours) {
    drawWith(kCoinSeed);
    setVideoReady(true);
    for (int spin = 1; spin <= 5; ++spin) {
        SCOPED_TRACE(spin);
        // Opens a page in the first round only; later rounds go on with the one that closing the
        // prize has built.
        LotteryLayer* lottery = current() ? current() : open<LotteryLayer>();
        EXPECT_TRUE(lottery->videoSpinAvailable);
        pressSpin();
        // The bridge's calls add up over the loop, so spin number three must find exactly three.
        EXPECT_EQ(bridgeCalls("videoShow"), static_cast<size_t>(spin));
        EXPECT_FALSE(lottery->closeLocked);   // nothing turns before the video is watched
        videoWatched();
        EXPECT_TRUE(lottery->closeLocked);
        waitForTurn();
        closeRewardDisplays();
        // The free spin stays due.
        EXPECT_EQ(Server::getLotteryDate(), 0);
        // Ten minutes a round bring the five spins to 50 minutes, well inside the four hours.
        deviceNow += 600;
    }
    EXPECT_EQ(CommonUtils::freeLotteryTimes(), 5);
    // The video is still ready but no longer offered, so the next press uses the free spin and
    // stores its day.
    EXPECT_FALSE(current()->videoSpinAvailable);
    EXPECT_EQ(current()->spinButton->getTag(), LotteryLayer::kFreeOrVideoSpin);
    pressSpin();
    EXPECT_EQ(bridgeCalls("videoShow"), 5u);
    waitForTurn();
    EXPECT_EQ(Server::getLotteryDate(), kDayStart);

    // Four hours after the window opened, videos are offered again.
    deviceNow = kDeviceNow + 4 * 3600 + 1;
    // The clock now stands one second beyond the 14400 of the window. Closing the prize builds a
    // new page, which looks at the offer again.
    closeRewardDisplays();
    EXPECT_TRUE(current()->videoSpinAvailable);
}

TEST_F(LotteryLayerTest, AVideoReadyDuringASpinDoesNotRebuildThePageButOneWhileIdleDoes) {
    drawWith(kCoinSeed);
    LotteryLayer* lottery = open<LotteryLayer>();
    pressSpin();
    setVideoReady(true);
    // Reports the video directly to the page. During a turn it must not be replaced, since the
    // running spin belongs to it; the rebuild after the prize takes up the news.
    lottery->onReady();
    EXPECT_EQ(current(), lottery);
    waitForTurn();
    closeRewardDisplays();
    LotteryLayer* rebuilt = current();
    ASSERT_NE(rebuilt, lottery);
    EXPECT_TRUE(rebuilt->videoSpinAvailable);

    setVideoReady(false);
    // The idle page is rebuilt at once and asks anew whether a video is ready, so the offer can
    // disappear this way too.
    rebuilt->onReady();
    EXPECT_NE(current(), rebuilt);
    EXPECT_FALSE(current()->videoSpinAvailable);
}

// With 10 of 30 diamonds the press opens the purchase instead of turning the wheel, and closing it
// counts as the confirmation of that same spin.
TEST_F(LotteryLayerTest, TooFewDiamondsOpenThePurchaseAndItsCloseSpinsOnceTheyAreThere) {
    ASSERT_TRUE(Server::setLotteryDate(kDayStart, false));
    drawWith(kCoinSeed);
    hold(Diamond, 10);
    LotteryLayer* lottery = open<LotteryLayer>();
    pressSpin();
    PurchaseDiamondLayer* shownPurchase = nullptr;
    for (Node* child : lottery->getChildren())
        if (auto* found = dynamic_cast<PurchaseDiamondLayer*>(child)) shownPurchase = found;
    ASSERT_NE(shownPurchase, nullptr);
    EXPECT_EQ(messageText(), "Not enough diamonds");
    // The purchase is a child of the page, so a rebuild would take it away as well; refreshes are
    // held while it is open.
    EXPECT_TRUE(lottery->refreshHeld);
    EXPECT_FALSE(lottery->closeLocked);

    // Stands for a completed purchase and gives exactly the price, so the spin leaves 0.
    hold(Diamond, 30);
    shownPurchase->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(lottery->closeLocked);   // the spin started as confirmed
    waitForTurn();
    EXPECT_EQ(Props::numOfProps(Diamond), 0);
}

TEST_F(LotteryLayerTest, TheServersLotteryDateRebuildsThePage) {
    LotteryLayer* lottery = open<LotteryLayer>();
    ASSERT_EQ(lottery->spinButton->getTag(), LotteryLayer::kFreeOrVideoSpin);
    // The second argument is true only here; the other calls come before a page is opened and pass
    // false.
    ASSERT_TRUE(Server::setLotteryDate(kDayStart, true));
    frames(2);
    ASSERT_NE(current(), lottery);
    EXPECT_EQ(current()->spinButton->getTag(), LotteryLayer::kPaidSpin);
}

}  // namespace
