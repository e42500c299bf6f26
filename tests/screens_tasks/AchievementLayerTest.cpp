// The achievements popup: what a record's row shows at each level, the claim that moves it on, and
// the opening scroll over the eleven rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "model/Achievement.h"
#include "model/Props.h"
#include "screens/AchievementLayer.h"
#include "tests/support/FeatureScreenFixture.h"

using namespace engine;

namespace {

class AchievementLayerTest : public FeatureScreenFixture {
protected:
    static AchievementInfo& record(size_t index) { return Achievement::getInstance()->achievements.at(index); }
    // Writes straight into the singleton's record, with no save and no check that the two numbers
    // fit each other; the tests use this to set more levels taken than there are.
    static void setRecord(size_t index, int realized, int rewarded) {
        record(index).realized.setValue(realized);
        record(index).rewarded.setValue(rewarded);
    }
    static int starsLit(Node* row) {
        int lit = 0;
        for (const char* star : {"Star0", "Star1", "Star2"})
            lit += frameName(row->getChildByName("Icon"), star) == "window-achievement-star2.png";
        return lit;
    }
    // The reward shown on a row: its picture and the count on its badge.
    static std::string rewardShown(Node* row) {
        // The picture is used unchecked, so the row must have a "Reward0" child.
        Node* picture = row->getChildByName("Reward0");
        return frameName(row, "Reward0") + " " + labelText(picture->getChildByName("Amount"), "Count");
    }
    // Gives the first state node found in this order, or "" when the row has none of them.
    static const char* stateShown(Node* row) {
        for (const char* state : {"UNRealized", "GetReward", "Taken"})
            if (row->getChildByName(state)) return state;
        return "";
    }
};

TEST_F(AchievementLayerTest, ARowShowsTheNextLevelToTakeWithItsStarsRewardAndState) {
    struct Case {
        const char* name;
        int realized, rewarded;
        int stars;
        const char* intro;
        const char* reward;
        const char* progress;
        const char* state;
    };
    // Sign-in days: 7, 14 and 30 for the three levels.
    const Case cases[] = {
        {"below the first", 3, 0, 0, "Sign in on 7 days", "common-rewards-coin.png 1000", "3/7", "UNRealized"},
        {"second reached, first taken", 14, 1, 2, "Sign in on 14 days", "common-rewards-coin.png 3000", "14/14", "GetReward"},
        {"all taken", 30, 3, 3, "Sign in on 30 days", "common-rewards-dmd.png 50", "30/30", "Taken"},
        {"more than all taken", 30, 5, 3, "Sign in on 30 days", "common-rewards-dmd.png 50", "30/30", "Taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRecord(0, c.realized, c.rewarded);
        AchievementLayer* popup = open<AchievementLayer>();
        Node* row = popup->table->cellAtIndex(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(starsLit(row), c.stars);
        EXPECT_EQ(labelText(row, "Intro"), c.intro);
        EXPECT_EQ(rewardShown(row), c.reward);
        EXPECT_EQ(labelText(row, "Progress"), c.progress);
        // Compares the characters; a plain comparison of the two pointers would not.
        EXPECT_STREQ(stateShown(row), c.state);
        popup->removeFromParent();
        frames(1);
    }
}

TEST_F(AchievementLayerTest, AClaimPaysTheLevelAndTheRowMovesOnToTheNext) {
    setRecord(0, 14, 1);
    hold(Coin, 0);
    AchievementLayer* popup = open<AchievementLayer>();
    tapNode(popup->table->cellAtIndex(0)->getChildByName("GetReward"));
    EXPECT_EQ(Props::numOfProps(Coin), 3000);
    EXPECT_EQ(record(0).rewarded.value(), 2);
    // The table gets two frames to follow the claim, and the row is then fetched again because the
    // earlier cell may have been replaced.
    frames(2);
    Node* row = popup->table->cellAtIndex(0);
    // The claim does not change the stars: 14 days reach two levels, and the third, now shown,
    // needs 30.
    EXPECT_EQ(starsLit(row), 2);
    EXPECT_EQ(labelText(row, "Intro"), "Sign in on 30 days");
    EXPECT_EQ(rewardShown(row), "common-rewards-dmd.png 50");
    EXPECT_STREQ(stateShown(row), "UNRealized");
}

TEST_F(AchievementLayerTest, AClaimWhoseRewardIsRefusedStaysClaimable) {
    setRecord(0, 14, 1);
    // Coins past their range are refused.
    const int full = std::numeric_limits<int32_t>::max() - 10;
    hold(Coin, full);
    AchievementLayer* popup = open<AchievementLayer>();
    tapNode(popup->table->cellAtIndex(0)->getChildByName("GetReward"));
    EXPECT_EQ(Props::numOfProps(Coin), full);
    // The level must not be marked as taken when its coins were not paid, or the reward would be
    // lost.
    EXPECT_EQ(record(0).rewarded.value(), 1);
    frames(2);
    EXPECT_STREQ(stateShown(popup->table->cellAtIndex(0)), "GetReward");
}

TEST_F(AchievementLayerTest, TheFirstClaimableRowOpensAtTheTopAsFarAsTheRowsAllow) {
    struct Case {
        size_t claimable;
        float offsetY;   // -900 shows rows 0-4, 0 the last five
    };
    // Eleven rows with five in view leave six to scroll over 900, which is 150 a row. Row 2 gives
    // -900 + 2 * 150 = -600. Row 8 would give 300, past the end, so it stops at 0.
    for (const Case& c : {Case{0, -900}, Case{2, -600}, Case{8, 0}}) {
        SCOPED_TRACE(c.claimable);
        // Drops the record that the last pass made claimable; otherwise that earlier row would
        // still be the first one to claim.
        Achievement::destroyInstance();
        // Sets the record to exactly what its first star asks for, with nothing taken, which is
        // the least that makes the row claimable.
        setRecord(c.claimable, static_cast<int>(Achievement::getConditions(record(c.claimable).type, OneStar)), 0);
        AchievementLayer* popup = open<AchievementLayer>();
        EXPECT_EQ(popup->table->getContentOffset().y, c.offsetY);
        popup->removeFromParent();
        frames(1);
    }
}

}  // namespace
