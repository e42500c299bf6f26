// The sign-in popup over the stored dates: signing, the cycle's end, making up missed days,
// restarting, the countdown and the refused writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/io/AtomicFile.h"
#include "engine/ui/ControlButton.h"
#include "model/Achievement.h"
#include "model/Props.h"
#include "model/PurchaseDiamondLayer.h"
#include "screens/SignInLayer.h"
#include "server/Server.h"
#include "tests/support/FeatureScreenFixture.h"
#include "tests/support/ModelTestSupport.h"

using namespace engine;

namespace {

constexpr int64_t kD = FeatureScreenFixture::kDayStart;   // day 1 of the cycle
constexpr int64_t kNoon = FeatureScreenFixture::kDay / 2;

class SignInLayerTest : public FeatureScreenFixture {
protected:
    // Passes false as the flag of both setters. The test of the server's dates passes true and
    // expects an open popup to rebuild.
    static void storeDates(int64_t begin, int64_t latest) {
        ASSERT_TRUE(Server::setCheckInBeginDate(begin, false));
        ASSERT_TRUE(Server::setLatestCheckInDate(latest, false));
    }
    static std::pair<int64_t, int64_t> dates() { return {Server::getCheckInBeginDate(), Server::getLatestCheckInDate()}; }
    // Looks the popup up on each call, because a rebuild replaces the layer. `button` goes through
    // here too, so it reads the current popup even when a test still holds a pointer to an earlier
    // one.
    SignInLayer* popup() const { return shown<SignInLayer>(); }
    Node* button(const std::string& name) const { return popup()->contentNode->getChildByName(name); }
    // Days 1 to 30 that show the signed mark.
    int daysMarked() const {
        int marked = 0;
        for (int day = 1; day <= 30; ++day) marked += button("Day" + std::to_string(day))->getChildByName("Signed") != nullptr;
        return marked;
    }
    std::string heading() const { return labelText(button("Heading"), "Text"); }
    // Achievement types count from one and the list from zero, hence the - 1.
    static int signDays() { return Achievement::getInstance()->getAchievements().at(SignAchievement - 1).realized.value(); }

    // Lets `passing` store writes through, refuses the next `refused`, then lets every write through.
    // A store write that goes through makes two atomic writes (the settings with its digest, then
    // its file); one refused at its first rename makes only that one.
    static void refuseStoreWrites(int passing, int refused) {
        // `storeWrites` counts the store writes begun so far; `secondToCome` tells whether the
        // next atomic write belongs to the one already counted.
        struct Count {
            int storeWrites = 0;
            bool secondToCome = false;
        };
        // The hook outlives this call, and copies of it must go on with one count, so the count is
        // held by a shared pointer.
        auto count = std::make_shared<Count>();
        setAtomicWriteFaultHook([count, passing, refused](AtomicWriteStep step) {
            // Opening the temporary file marks the start of an atomic write. The first of a pair
            // begins a new store write and the second only completes it.
            if (step == AtomicWriteStep::OPEN_TEMP) {
                if (count->secondToCome) {
                    count->secondToCome = false;
                } else {
                    ++count->storeWrites;
                    count->secondToCome = true;
                }
            }
            // Zero-based number of the current store write. With `passing` 2 and `refused` 1,
            // writes 0 and 1 go through, write 2 fails at its rename, and write 3 onwards goes
            // through.
            const int write = count->storeWrites - 1;
            if (step != AtomicWriteStep::RENAME || write < passing || write >= passing + refused) return true;
            // The refused write has no second half. Were the flag left set, the next store write's
            // first half would pass for that second half and go uncounted.
            count->secondToCome = false;
            return false;
        });
    }
};

TEST_F(SignInLayerTest, TheFirstSignInGrantsDayOneStoresTodayTwiceAndCountsDownToMidnight) {
    Server::setServerTime(kD + kNoon);
    hold(Coin, 0);
    open<SignInLayer>();
    EXPECT_EQ(heading(), "Sign in every day for rewards");
    EXPECT_EQ(button("Day1")->getColor(), Color3B(204, 228, 255));
    EXPECT_EQ(button("Day2")->getColor(), Color3B(245, 245, 245));
    tapNode(button("SignIn"));
    frames(1);
    EXPECT_EQ(Props::numOfProps(Coin), 500);
    // Both dates hold the start of the day, not the noon at which the button was tapped.
    EXPECT_EQ(dates(), std::make_pair(kD, kD));
    EXPECT_EQ(signDays(), 1);
    EXPECT_EQ(rewardDisplays(), 1u);

    auto* signedButton = dynamic_cast<ControlButton*>(button("SignIn"));
    ASSERT_NE(signedButton, nullptr);
    EXPECT_FALSE(signedButton->isEnabled());
    // At noon half a day is left until midnight. The tolerance of one second covers the frames
    // that have run.
    EXPECT_NEAR(popup()->signWait, kNoon, 1);
    EXPECT_EQ(labelText(button("Countdown"), "Time"), "12:00:00");
    EXPECT_EQ(daysMarked(), 1);
    EXPECT_EQ(heading(), "Days signed: 1");
}

TEST_F(SignInLayerTest, DayThirtyEndsTheCycleAndTheNextDayOpensAFreshOne) {
    // Day n is stored as kD + (n - 1) days, so 28 days on is day 29, and the server time below
    // falls on day 30.
    storeDates(kD, kD + 28 * kDay);
    Server::setServerTime(kD + 29 * kDay + kNoon);
    open<SignInLayer>();
    tapNode(button("SignIn"));
    frames(1);
    EXPECT_EQ(dates(), std::make_pair(kD, kD + 29 * kDay));
    EXPECT_EQ(daysMarked(), 30);
    // One tap brings the record to 30, so it follows the signed days of the cycle and does not
    // count taps.
    EXPECT_EQ(signDays(), 30);
    closeRewardDisplays();
    popup()->removeFromParent();

    Server::setServerTime(kD + 30 * kDay + kNoon);
    open<SignInLayer>();
    // Opening the popup after the cycle's end is enough to clear both stored dates; no button is
    // tapped.
    EXPECT_EQ(dates(), std::make_pair(int64_t{0}, int64_t{0}));
    EXPECT_EQ(daysMarked(), 0);
    EXPECT_EQ(button("Day1")->getColor(), Color3B(204, 228, 255));
    EXPECT_NE(button("SignIn"), nullptr);
    EXPECT_EQ(button("FillSignIn"), nullptr);
}

TEST_F(SignInLayerTest, AMissedDayIsMadeUpForItsPriceAndOnlyTodaysRewardIsPaid) {
    // Days 1 and 2 are signed and today is day 4, so day 3 is the missed one.
    storeDates(kD, kD + kDay);
    Server::setServerTime(kD + 3 * kDay + kNoon);
    hold(Coin, 1000);
    SignInLayer* missed = open<SignInLayer>();
    EXPECT_EQ(missed->fillCoins.value(), 800);
    EXPECT_EQ(missed->fillDiamonds.value(), 0);
    EXPECT_EQ(missed->todayIndex.value(), 4);
    EXPECT_EQ(labelText(button("FillSignIn"), "Price"), "800");
    EXPECT_EQ(frameName(button("FillSignIn"), "Currency"), "btn-coin.png");
    // The missed day and today both have the colour that a due day has.
    for (int day : {3, 4}) EXPECT_EQ(button("Day" + std::to_string(day))->getColor(), Color3B(204, 228, 255));

    tapNode(button("FillSignIn"));
    frames(1);
    // Coins held, less the price, plus the reward of day 4. A reward for day 3 would make the sum
    // larger.
    EXPECT_EQ(Props::numOfProps(Coin), 1000 - 800 + 1000);
    // The latest date jumps straight to today. Signed days are worked out from the two dates, so
    // day 3 gets its mark as well and four days show.
    EXPECT_EQ(dates(), std::make_pair(kD, kD + 3 * kDay));
    EXPECT_EQ(signDays(), 4);
    EXPECT_EQ(daysMarked(), 4);
    EXPECT_FALSE(dynamic_cast<ControlButton*>(button("SignIn"))->isEnabled());
}

TEST_F(SignInLayerTest, FromDayFourteenTheMakeUpCostsDiamondsAndAShortfallOpensThePurchaseOnce) {
    // Day 6 is the last one signed and today is day 14. The price of 28 is more than the 20
    // diamonds held.
    storeDates(kD, kD + 5 * kDay);
    Server::setServerTime(kD + 13 * kDay + kNoon);
    hold(Diamond, 20);
    SignInLayer* missed = open<SignInLayer>();
    EXPECT_EQ(labelText(button("FillSignIn"), "Price"), "28");
    EXPECT_EQ(frameName(button("FillSignIn"), "Currency"), "btn-dmd.png");
    tapNode(button("FillSignIn"));
    EXPECT_EQ(messageText(), "Not enough diamonds");
    PurchaseDiamondLayer* purchase = nullptr;
    // The purchase popup hangs below the sign-in popup, so it is searched for among that layer's
    // direct children.
    for (Node* child : missed->getChildren())
        if (auto* found = dynamic_cast<PurchaseDiamondLayer*>(child)) purchase = found;
    ASSERT_NE(purchase, nullptr);

    // No retry after the purchase, even when the diamonds are there.
    hold(Diamond, 40);
    purchase->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    frames(1);
    EXPECT_EQ(Props::numOfProps(Diamond), 40);
    EXPECT_EQ(dates(), std::make_pair(kD, kD + 5 * kDay));
    // Still the same layer: neither the shortfall nor the closed purchase rebuilds the popup.
    EXPECT_EQ(popup(), missed);
}

TEST_F(SignInLayerTest, RestartSignsDayOneByItselfOnTheRebuiltPopup) {
    // The old cycle has days 1 to 3 signed and today would be its day 11, so days are missed and a
    // restart is offered.
    storeDates(kD - 10 * kDay, kD - 8 * kDay);
    Server::setServerTime(kD + kNoon);
    hold(Coin, 0);
    int closed = 0;
    // Set on the first popup only. The close at the end happens on the rebuilt one, so the
    // callback must be carried over, and a count of 1 shows that the rebuild itself did not call
    // it.
    open<SignInLayer>()->closeCallback = [&closed] { ++closed; };
    tapNode(button("ReSignIn"));
    // No second tap follows: these frames must cover both the rebuild and the signing of day one.
    frames(2);
    EXPECT_EQ(dates(), std::make_pair(kD, kD));
    EXPECT_EQ(Props::numOfProps(Coin), 500);
    EXPECT_EQ(daysMarked(), 1);
    closeRewardDisplays();
    popup()->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(closed, 1);
}

TEST_F(SignInLayerTest, TheCountdownReachingZeroRebuildsIntoTheDueState) {
    storeDates(kD, kD);
    // Two seconds before midnight with day 1 signed, so 3.1 seconds carry the countdown past zero.
    Server::setServerTime(kD + kDay - 2);
    SignInLayer* signedToday = open<SignInLayer>();
    EXPECT_FALSE(dynamic_cast<ControlButton*>(button("SignIn"))->isEnabled());
    // The token tells whether the old layer is gone without touching a pointer that may no longer
    // be valid.
    const AliveToken alive = signedToday->aliveToken();
    advance(3.1);
    EXPECT_FALSE(alive.alive());
    EXPECT_TRUE(dynamic_cast<ControlButton*>(button("SignIn"))->isEnabled());
    EXPECT_EQ(button("Countdown"), nullptr);
}

TEST_F(SignInLayerTest, TheDayWatchRebuildsOnceTheClockArrivesOrTheDayTurns) {
    storeDates(kD, kD);
    // No server time has been set yet. Without a clock the button is offered although day 1 is
    // signed, and the tap can only report the network.
    SignInLayer* offline = open<SignInLayer>();
    EXPECT_TRUE(dynamic_cast<ControlButton*>(button("SignIn"))->isEnabled());
    tapNode(button("SignIn"));
    EXPECT_EQ(messageText(), "Can't reach the server. Please check your network and try again.");
    Server::setServerTime(kD + kNoon);
    // Just over a second is enough for the watch to notice the clock. The rebuilt popup then knows
    // that today is signed already.
    advance(1.05);
    EXPECT_NE(popup(), offline);
    EXPECT_FALSE(dynamic_cast<ControlButton*>(button("SignIn"))->isEnabled());
}

TEST_F(SignInLayerTest, TheServersDatesRebuildThePopup) {
    Server::setServerTime(kD + kNoon);
    SignInLayer* due = open<SignInLayer>();
    // With true as the flag these count as the server's dates, and the open popup must follow them
    // without a tap.
    ASSERT_TRUE(Server::setCheckInBeginDate(kD, true));
    ASSERT_TRUE(Server::setLatestCheckInDate(kD, true));
    frames(2);
    ASSERT_NE(popup(), due);
    EXPECT_FALSE(dynamic_cast<ControlButton*>(button("SignIn"))->isEnabled());
    EXPECT_EQ(daysMarked(), 1);
}

TEST_F(SignInLayerTest, ARefusedWriteLeavesTheDatesAndTheCurrencyAsTheyWere) {
    struct Case {
        const char* name;
        int64_t begin, latest, now;
        const char* button;
        int passing;   // store writes that go through before the refused one
    };
    // `passing` picks the step that fails. In a first sign-in, 0 refuses the latest date and 2
    // lets that date through and refuses the begin date, so the date already stored has to be
    // taken back.
    const Case cases[] = {
        {"first latest date", 0, 0, kD + kNoon, "SignIn", 0},
        {"begin date after the latest", 0, 0, kD + kNoon, "SignIn", 2},
        {"next day", kD, kD, kD + kDay + kNoon, "SignIn", 0},
        {"make-up date", kD, kD, kD + 3 * kDay + kNoon, "FillSignIn", 0},
        {"make-up charge", kD, kD, kD + 3 * kDay + kNoon, "FillSignIn", 2},
        {"next day's reward", kD, kD, kD + kDay + kNoon, "SignIn", 2},
        {"restart", kD, kD, kD + 3 * kDay + kNoon, "ReSignIn", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeDates(c.begin, c.latest);
        Server::setServerTime(c.now);
        hold(Coin, 5000);
        SignInLayer* before = open<SignInLayer>();
        // Installed after the dates, the coins and the popup are in place, so that only writes
        // made by the tap are counted. Just one is refused, which leaves later writes free to
        // restore what was changed.
        refuseStoreWrites(c.passing, 1);
        tapNode(button(c.button));
        // Lifted before the next pass, which has to store its own dates and coins.
        model_test::allowStoreWrites();
        EXPECT_EQ(messageText(), "Sign-in failed, please try again");
        EXPECT_EQ(dates(), std::make_pair(c.begin, c.latest));
        EXPECT_EQ(Props::numOfProps(Coin), 5000);
        EXPECT_EQ(Props::numOfProps(Food), 0);
        EXPECT_EQ(popup(), before);
        before->removeFromParent();
        advance(1.6);   // the message goes
    }
}

// A made-up day whose reward cannot be given costs neither the price nor the day.
TEST_F(SignInLayerTest, AMadeUpDayWhoseRewardIsRefusedCostsNothing) {
    storeDates(kD, kD);
    Server::setServerTime(kD + 2 * kDay + kNoon);   // day 2 missed; day 3 gives a board reset
    hold(Coin, 5000);
    // A count past its range is refused.
    hold(Reset, std::numeric_limits<int32_t>::max());
    open<SignInLayer>();
    tapNode(button("FillSignIn"));
    EXPECT_EQ(messageText(), "Sign-in failed, please try again");
    EXPECT_EQ(dates(), std::make_pair(kD, kD));
    EXPECT_EQ(Props::numOfProps(Coin), 5000);
    EXPECT_EQ(Props::numOfProps(Reset), std::numeric_limits<int32_t>::max());
}

}  // namespace
