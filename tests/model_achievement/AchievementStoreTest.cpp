// Taking rewards and reading damaged stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/InfoUtils.h"
#include "engine/io/AtomicFile.h"
#include "tests/model_achievement/AchievementFixture.h"

namespace {

using AchievementRewardTest = AchievementFixture;
using AchievementStoreTest = AchievementFixture;

TEST_F(AchievementRewardTest, ALevelIsTakenOnlyWhenItsConditionIsMet) {
    // Progress 14 with one reward taken: the second level needs 14 (sign), 5 (invite), 30 (lottery).
    storeRecords({"1|14|1", "2|14|1", "3|14|1"});
    restart();
    clearQueue();

    // Progress 14 meets the needed 14 exactly: reaching a condition is enough, passing it isn't
    // required.
    EXPECT_TRUE(model()->rewardAchievement(SignAchievement));
    EXPECT_EQ(rewarded(SignAchievement), 2);
    EXPECT_EQ(changeEvents, 1) << "a reward is saved at once";
    EXPECT_EQ(storedRecords().at(0), "1|14|2");
    EXPECT_EQ(queued(), (std::vector<AchievementChange>{{AchievementRewarded, "1", "2"}}));
    EXPECT_TRUE(syncArmed());

    EXPECT_FALSE(model()->rewardAchievement(SignAchievement)) << "the third level needs 30";
    EXPECT_TRUE(model()->rewardAchievement(InviteAchievement));
    EXPECT_FALSE(model()->rewardAchievement(LotteryAchievement));
    EXPECT_EQ(rewarded(LotteryAchievement), 1);
    // Two rewards were given and two refused; a refusal saves nothing and raises no event.
    EXPECT_EQ(changeEvents, 2);
}

TEST_F(AchievementRewardTest, ThreeRewardsAtMost) {
    // Enough for all three levels, yet each call below takes just one, in order.
    model()->realizeAchievement(InviteAchievement, 10);
    clearQueue();
    for (int expected : {1, 2, 3}) {
        ASSERT_TRUE(model()->rewardAchievement(InviteAchievement));
        EXPECT_EQ(rewarded(InviteAchievement), expected);
    }
    EXPECT_FALSE(model()->rewardAchievement(InviteAchievement));
    EXPECT_EQ(rewarded(InviteAchievement), 3);
    EXPECT_EQ(queued(), (std::vector<AchievementChange>{{AchievementRewarded, "2", "3"}}))
        << "one queued change per key, holding the last count";
}

TEST_F(AchievementRewardTest, ARewardThatCannotBeStoredIsNotTaken) {
    model()->realizeAchievement(FishAchievement, 10);
    clearQueue();
    disarmSync();
    // Refuses only the final rename, so the write gets through its earlier steps and then fails.
    engine::setAtomicWriteFaultHook([](engine::AtomicWriteStep step) { return step != engine::AtomicWriteStep::RENAME; });
    EXPECT_FALSE(model()->rewardAchievement(FishAchievement));
    // An empty hook lets writes succeed again; without it the retry below would fail too.
    engine::setAtomicWriteFaultHook({});

    // The reward counts only once it is stored: after the failed write the count is still 0, and
    // neither a change nor a sync is left behind.
    EXPECT_EQ(rewarded(FishAchievement), 0);
    EXPECT_TRUE(queued().empty());
    EXPECT_FALSE(syncArmed());
    EXPECT_EQ(changeEvents, 0);

    EXPECT_TRUE(model()->rewardAchievement(FishAchievement)) << "the next try works again";
    EXPECT_EQ(rewarded(FishAchievement), 1);
}

TEST_F(AchievementStoreTest, DamagedOrForeignEntriesAreSkipped) {
    // Only types 3 and 9 are well formed. The others have an empty field, too few or too many
    // fields, a type that is no number or lies outside 1 to 11, 9 rewards where 3 is the most, or
    // negative progress.
    storeRecords({"3|10|1", "4||1", "5|2", "x|1|1", "6|7|9", "7|-2|0", "12|50|1", "0|50|1", "8|5|2|1", "9|250|2"});
    restart();
    EXPECT_EQ(realized(LotteryAchievement), 10);
    EXPECT_EQ(rewarded(LotteryAchievement), 1);
    EXPECT_EQ(realized(LightAchievement), 250);
    EXPECT_EQ(rewarded(LightAchievement), 2);
    // The types whose entries were refused keep an empty record instead of vanishing, so the list
    // still has eleven.
    for (AchievementType type : {PropsAchievement, UnlockAchievement, UpdateAchievement, LevelAchievement,
                                 TrainingAchievement}) {
        EXPECT_EQ(realized(type), 0) << type;
        EXPECT_EQ(rewarded(type), 0) << type;
    }
    EXPECT_EQ(model()->getAchievements().size(), 11u);
}

TEST_F(AchievementStoreTest, AStoreThatHoldsNoListGivesAFreshPlayer) {
    // The text would be a valid entry inside a list, but here it is stored as a single string, so
    // nothing is read from it.
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey("Achievement", "FAAEE7EA-3BFA-49B7-8307-FAAEDFBCB967",
                                                          "3|10|1"));
    restart();
    for (const AchievementInfo& info : model()->getAchievements()) {
        EXPECT_EQ(info.realized.value(), 0);
        EXPECT_EQ(info.rewarded.value(), 0);
    }
}

TEST_F(AchievementStoreTest, RecordsWrittenDirectlyAreSavedWhole) {
    // As the whole-state reload does: masked writes into the records, then one save.
    model()->achievements[0].realized.setValue(21);
    model()->achievements[0].rewarded.setValue(2);
    model()->achievements[10].realized.setValue(900);
    ASSERT_TRUE(model()->saveAchievements());
    EXPECT_EQ(changeEvents, 1);
    EXPECT_TRUE(queued().empty()) << "a save queues nothing";
    restart();
    EXPECT_EQ(realized(SignAchievement), 21);
    EXPECT_EQ(rewarded(SignAchievement), 2);
    EXPECT_EQ(realized(HarvestAchievement), 900);
}

}  // namespace
