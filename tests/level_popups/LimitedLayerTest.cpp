// The continue offer of a spent limit: free by video for the first three continues, paid with
// diamonds after them or without a video, the purchase popup when diamonds are short, and the
// lose popup when it is closed.
#include <gtest/gtest.h>

#include "common/DeviceClock.h"
#include "common/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "level/popups/FailedLayer.h"
#include "level/rules/LimitRules.h"
#include "level/popups/LimitedLayer.h"
#include "model/Life.h"
#include "model/Props.h"
#include "model/PurchaseDiamondLayer.h"
#include "level/rules/MoveSearch.h"
#include "map/LevelSelectedLayer.h"
#include "tests/level_popups/PopupFixture.h"

using namespace engine;

namespace {

// Spends a level's limit, answers the offer that follows and checks what it cost and what play got
// back. Whether a continue is free is settled when the offer opens, so the tests set the video
// state and videoContinues before spendLimit. A video, a share or a payment ends in the same
// state: offer gone, end state cleared, board free, limit raised. Closing the offer leads on to
// the lose popup instead. The helpers act on the running level and on the popup that is open at
// that moment.
class LimitedLayerTest : public PopupTest {
protected:
    GameScene* openTimeLevel() { return openIdle({{"Type", "Time"}, {"Limit", "30"}}); }
    // Computes the remainder from the scene's own counters by the game's rule, not from the label,
    // so a wrong label cannot hide a wrong count.
    static int left(const GameScene* level) {
        return LimitRules::left({level->limitType, level->limitValue, level->movesUsed, level->elapsedTime, 0});
    }
    // Spends what is left of the limit; the end check then opens the offer.
    LimitedLayer* spendLimit() {
        // A time level needs the rest of its seconds counted, after which its fall leads to the
        // offer by itself. On a moves level counting opens nothing, as no move was played, so the
        // offer is asked for directly.
        GameScene* level = game();
        if (level->limitType == LimitTime) {
            level->countLimit(static_cast<float>(level->limitValue) - level->elapsedTime);
            waitForOffer();
        } else {
            level->countLimit(static_cast<float>(left(level)));
            level->showContinueOffer(false);
        }
        EXPECT_EQ(level->endState, 1);
        return popup<LimitedLayer>();
    }
    static void holdDiamonds(int count) {
        // The call takes a change, not a total: with 100 held and 60 wanted it passes -40.
        ASSERT_TRUE(Props::changeNumOfProps(Diamond, count - Props::numOfProps(Diamond), false));
    }
    // Looks through the button's direct children for a sprite with this frame; children that are
    // no sprites or have no frame are passed over.
    bool showsPicture(const std::string& frame) const {
        Node* button = findNodeByPath(popup<LimitedLayer>(), "//Continue");
        for (Node* child : button->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (sprite && sprite->getSpriteFrame() && sprite->getSpriteFrame()->getPlaceholderName() == frame) return true;
        }
        return false;
    }
    std::string offerText() const {
        return dynamic_cast<Label*>(popup<LimitedLayer>()->contentNode->getChildByName("Text"))->getString();
    }
    // Frames until the board's turn has opened the offer.
    LimitedLayer* waitForOffer() {
        // Gives up after the settle budget and returns null, so a caller can assert on the result
        // instead of hanging.
        for (int i = 0; i < kSettleFrameBudget && !popup<LimitedLayer>(); ++i) frames(1);
        return popup<LimitedLayer>();
    }
    // Play goes on: the offer gone, the board free and the next move offered.
    void expectPlaying(const GameScene* level) {
        EXPECT_EQ(count<LimitedLayer>(), 0);
        EXPECT_EQ(level->endState, 0);
        EXPECT_EQ(level->playEnd, PlayEnd::None);
        EXPECT_FALSE(level->busy);
    }
};

TEST_F(LimitedLayerTest, TheFirstSpentLimitOffersTwoMovesForAVideo) {
    GameScene* level = openIdle();
    ASSERT_TRUE(level);
    // Has to come before the limit is spent: readiness at the opening of the offer decides between
    // video and diamonds.
    setVideoReady(true);
    LimitedLayer* offer = spendLimit();
    ASSERT_TRUE(offer);
    EXPECT_EQ(level->playEnd, PlayEnd::ContinueOffer);
    EXPECT_TRUE(offer->byVideo);
    EXPECT_TRUE(showsPicture("btn-video.png"));
    EXPECT_EQ(offerText(), "Keep playing with 2 more moves");
    EXPECT_EQ(effectPlays("nostep"), 1);

    press(offer, "//Continue");
    EXPECT_EQ(bridgeCalls("videoShow"), 1u);
    // The tap merely starts the video. The offer stays up and nothing is granted until the video
    // is reported as watched.
    ASSERT_EQ(count<LimitedLayer>(), 1);
    videoWatched();
    expectPlaying(level);
    EXPECT_EQ(level->videoContinues, 1);
    EXPECT_EQ(left(level), 2);
    EXPECT_EQ(effectPlays("relife"), 1);
    // Two moves left: the label beats again.
    EXPECT_TRUE(level->limitLabel->getNumberOfRunningActions() > 0);
}

TEST_F(LimitedLayerTest, ATimeLevelRunsItsClockAgainFromTheAddedSeconds) {
    GameScene* level = openTimeLevel();
    ASSERT_TRUE(level);
    setVideoReady(true);
    LimitedLayer* offer = spendLimit();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offerText(), "Keep playing with 4 more seconds");
    press(offer, "//Continue");
    videoWatched();
    expectPlaying(level);
    EXPECT_EQ(left(level), 4);
    // Measured as a difference, since the elapsed time does not start from zero here. One second
    // of frames must add about one second to the clock.
    const float before = level->elapsedTime;
    advance(1.0);
    EXPECT_NEAR(level->elapsedTime - before, 1.0f, 0.05f);
    // The seconds run out again: a new offer, still free.
    advance(3.5);
    LimitedLayer* again = waitForOffer();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->byVideo);
}

TEST_F(LimitedLayerTest, PaidWhenTheFreeContinuesAreUsedOrNoVideoIsReady) {
    struct Case {
        const char* name;
        int videoContinues;
        bool readyAtEntry;
    };
    // Each case has just one reason to pay: three continues used while a video is ready, or none
    // used while no video is.
    const Case cases[] = {{"after three videos", 3, true}, {"no video at entry", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene* level = openIdle();
        ASSERT_TRUE(level);
        level->videoContinues = c.videoContinues;
        setVideoReady(c.readyAtEntry);
        LimitedLayer* offer = spendLimit();
        ASSERT_TRUE(offer);
        EXPECT_FALSE(offer->byVideo);
        EXPECT_TRUE(showsPicture("btn-dmd.png"));
        EXPECT_EQ(offerText(), "Keep playing with 5 more moves");
        // A video that becomes ready now changes nothing.
        setVideoReady(true);
        // Exactly the price, so the payment must succeed and leave 0. One diamond less is the next
        // test.
        holdDiamonds(60);
        // Bridge calls add up over the cases, so the count is compared with the one taken just
        // before the press.
        const size_t videos = bridgeCalls("videoShow");
        press(offer, "//Continue");
        EXPECT_EQ(bridgeCalls("videoShow"), videos);
        EXPECT_EQ(Props::numOfProps(Diamond), 0);
        expectPlaying(level);
        EXPECT_EQ(left(level), 5);
        // A paid continue does not use up one of the free ones.
        EXPECT_EQ(level->videoContinues, c.videoContinues);
    }
}

TEST_F(LimitedLayerTest, ShortOfDiamondsTheOfferWaitsUnderThePurchasePopup) {
    GameScene* level = openIdle();
    ASSERT_TRUE(level);
    // One diamond short of the price of 60.
    holdDiamonds(59);
    LimitedLayer* offer = spendLimit();
    ASSERT_TRUE(offer);
    press(offer, "//Continue");
    PurchaseDiamondLayer* purchase = popup<PurchaseDiamondLayer>();
    ASSERT_TRUE(purchase);
    // The offer is hidden, not removed: the purchase popup returns to this same object when it
    // closes.
    EXPECT_FALSE(offer->isVisible());
    EXPECT_EQ(messageText(), "Not enough diamonds");
    EXPECT_EQ(Props::numOfProps(Diamond), 59);
    advance(2);   // the message goes

    // Closed without buying: the offer again, nothing spent.
    press(purchase, "//Close");
    EXPECT_EQ(count<PurchaseDiamondLayer>(), 0);
    EXPECT_TRUE(offer->isVisible());
    EXPECT_EQ(popup<LimitedLayer>(), offer);
    EXPECT_EQ(Props::numOfProps(Diamond), 59);

    // A video there pays 30; its close repeats the continue without a click.
    press(offer, "//Continue");
    purchase = popup<PurchaseDiamondLayer>();
    ASSERT_TRUE(purchase);
    // Readiness now serves the purchase popup's own video. The offer behind it opened as a paid
    // one and stays so.
    setVideoReady(true);
    advance(2);
    press(purchase, "//Purchase");
    videoWatched();
    // 59 and the 30 from the video make 89. The repeated continue then takes 60, which leaves 29.
    EXPECT_EQ(Props::numOfProps(Diamond), 89);
    // Taken before the close, so the check counts the clicks of that one call.
    const int clicks = effectPlays("click");
    purchase->closeBtnTouchUpInside(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(effectPlays("click"), clicks + 1);   // the purchase popup's own close only
    EXPECT_EQ(Props::numOfProps(Diamond), 29);
    expectPlaying(level);
    EXPECT_EQ(left(level), 5);
}

TEST_F(LimitedLayerTest, AFailedVideoOrAShareTooSoonKeepsTheOffer) {
    GameScene* level = openIdle();
    ASSERT_TRUE(level);
    setVideoReady(true);
    LimitedLayer* offer = spendLimit();
    ASSERT_TRUE(offer);
    const size_t loads = bridgeCalls("videoLoad");
    // A report other than 0 for the continue brings the message and grants nothing.
    offer->onCompleted(3, VideoContinue);
    EXPECT_EQ(messageText(), "Watch the whole video to get the reward.");
    // A success, but for another purpose: the kind of video has to match as well, or any rewarded
    // video would continue the level. The two reports together ask for one new video.
    offer->onCompleted(0, VideoProps);
    EXPECT_EQ(bridgeCalls("videoLoad"), loads + 1);
    EXPECT_EQ(popup<LimitedLayer>(), offer);

    // Where the platform asks for a share: one that comes back at once earns nothing.
    int64_t now = 1000;
    // The share is timed by the device clock, which frames do not move. The test therefore sets
    // the seconds away through now and uses advance to let the return be noticed.
    DeviceClock::setSource([&now] { return now; });
    offer->byShare = true;
    advance(3.5);   // the message goes
    press(offer, "//Continue");
    advance(0.2);
    EXPECT_EQ(messageText(), LocalLanguage::getInstance()->localizedString("ShareTips"));
    EXPECT_EQ(popup<LimitedLayer>(), offer);

    // Back 2 s after the tap: a free continue, counted like a video's.
    advance(2);
    press(offer, "//Continue");
    now += 2;
    advance(0.2);
    expectPlaying(level);
    EXPECT_EQ(level->videoContinues, 1);
    EXPECT_EQ(left(level), 2);
    // The source reads the local variable by reference and must be taken out before the test
    // returns. A fatal assertion placed between the two would leave early and skip this line.
    DeviceClock::setSource(nullptr);
}

TEST_F(LimitedLayerTest, AShareThatReturnsAfterTheOfferIsGoneDoesNothing) {
    GameScene* level = openIdle();
    ASSERT_TRUE(level);
    LimitedLayer* offer = spendLimit();
    ASSERT_TRUE(offer);
    int64_t now = 1000;
    DeviceClock::setSource([&now] { return now; });
    offer->byShare = true;
    press(offer, "//Continue");
    // The popup goes while its share is still under way. Five seconds away would be long enough to
    // earn the continue, so the unchanged end state comes from the missing offer.
    offer->removeFromParent();
    now += 5;
    advance(0.2);
    EXPECT_EQ(level->endState, 1);
    EXPECT_EQ(level->videoContinues, 0);
    DeviceClock::setSource(nullptr);
}

TEST_F(LimitedLayerTest, ClosingGivesUpToTheLosePopup) {
    // Two targets are given so that the lose popup has counts to show, which proves that it was
    // filled from this level.
    GameScene* level = openIdle({{"Target", "FishRed:5,FishBlue:3"}});
    ASSERT_TRUE(level);
    LimitedLayer* offer = spendLimit();
    ASSERT_TRUE(offer);
    press(offer, "//Close");
    EXPECT_EQ(count<LimitedLayer>(), 0);
    FailedLayer* failed = popup<FailedLayer>();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->gameScene, level);
    EXPECT_EQ(level->playEnd, PlayEnd::Failed);
    EXPECT_TRUE(findNodeByPath(failed, "//Count1"));
    EXPECT_TRUE(findNodeByPath(failed, "//Count3"));
}

TEST_F(LimitedLayerTest, ALevelPlayedToItsEndLeadsThroughTheOfferToTheLosePopupAndBack) {
    // With a limit of one move, the single drag below spends it, and the offer comes through real
    // play instead of spendLimit.
    ASSERT_TRUE(openIdle({{"Limit", "1"}}, 3));
    // Held, so that the new play cannot take its place in memory.
    const RefPtr<GameScene> first(game());
    setVideoReady(true);
    dragCell(3, 2);
    ASSERT_TRUE(waitForOffer()) << "the spent move opens the offer";
    press(popup<LimitedLayer>(), "//Continue");
    videoWatched();
    ASSERT_EQ(left(first), 2);
    for (int move = 0; move < 2; ++move) {
        // What falls in after a move is not fixed, so the next move is searched on the current
        // board. With no move to be found the test stops here.
        const MoveHint hint = MoveSearch::find(first->boardState(), first->swapBarriers, false);
        ASSERT_TRUE(hint.found()) << "move " << move;
        dragCell(hint.from, hint.to);
        // The second drag needs a settled board. After it the limit is spent, and waitForOffer
        // does the waiting.
        if (move == 0) waitUntilSettled();
    }
    ASSERT_TRUE(waitForOffer());
    // The second offer has not been taken, so the count still stands at the one continue used.
    EXPECT_EQ(first->videoContinues, 1);
    press(popup<LimitedLayer>(), "//Close");
    ASSERT_TRUE(popup<FailedLayer>());
    press(popup<FailedLayer>(), "//Retry");
    ASSERT_TRUE(popup<LevelSelectedLayer>());

    const int lives = Life::getLives();
    press(popup<LevelSelectedLayer>(), "//Start");
    // Index 3 is the first level whose start costs a life.
    EXPECT_EQ(Life::getLives(), lives - 1);
    // The old play is a GameScene too, so waiting for that type alone could end at once with the
    // old one. The loop first lets the running scene change.
    for (int i = 0; i < 120 && game() == first.get(); ++i) frames(1);
    GameScene* again = waitForScene<GameScene>();
    ASSERT_TRUE(again);
    EXPECT_NE(again, first.get());
    EXPECT_EQ(again->levelIndex, 3);
}

}  // namespace
