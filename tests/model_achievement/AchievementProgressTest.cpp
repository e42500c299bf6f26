// Progress reports: increments and absolute values, the notice for a level reached, the links to
// the beginner tasks and presents, the server change and the save one frame later.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "model/NewbieTask.h"
#include "server/Server.h"
#include "tests/model_achievement/AchievementFixture.h"

namespace {

using AchievementProgressTest = AchievementFixture;

// Built from the model's own intro, so a comparison checks which level was announced; the wording
// itself is spelled out once, in the harvest test.
std::string reachedText(AchievementType type, AchievementLevel level) {
    return "Achievement reached: " + Achievement::getIntro(type, level);
}

TEST_F(AchievementProgressTest, AFreshPlayerHasElevenEmptyRecordsInOrder) {
    const auto& records = model()->getAchievements();
    ASSERT_EQ(records.size(), 11u);
    for (size_t i = 0; i < records.size(); ++i) {
        // The fixture's readers index the list by type minus one and depend on this order.
        EXPECT_EQ(records[i].type, static_cast<AchievementType>(i + 1));
        EXPECT_EQ(records[i].realized.value(), 0);
        EXPECT_EQ(records[i].rewarded.value(), 0);
    }
}

TEST_F(AchievementProgressTest, OneHugeReportShowsTheFirstLevelOnlyAndEndsTheAchievement) {
    model()->realizeAchievement(HarvestAchievement, 200000);
    EXPECT_EQ(realized(HarvestAchievement), 200000);
    // The report passes all levels at once, yet a single notice appears, and it names the first
    // level crossed.
    EXPECT_EQ(tipText(), reachedText(HarvestAchievement, OneStar));
    EXPECT_EQ(tipText(), "Achievement reached: Harvest a total fish weight of 800");
    EXPECT_EQ(presentReports(), 1u);
    EXPECT_EQ(queued(), (std::vector<AchievementChange>{{AchievementRealized, "11", "200000"}}));
    EXPECT_TRUE(syncArmed());

    clearQueue();
    disarmSync();
    dismissTip();
    // Once the last level is reached the record is closed to both kinds of report: neither 200005
    // nor 300000 is taken over.
    model()->realizeAchievement(HarvestAchievement, 5);
    model()->setRealized(HarvestAchievement, 300000);
    EXPECT_EQ(realized(HarvestAchievement), 200000);
    EXPECT_EQ(tipText(), "");
    EXPECT_EQ(presentReports(), 1u);
    // The present's own change is looked for too, since a second report of the finished
    // achievement would queue it again.
    EXPECT_TRUE(queued({AchievementRealized, PresentRealized}).empty());
    EXPECT_FALSE(syncArmed());
}

TEST_F(AchievementProgressTest, IncrementsCountUntilTheLastLevelAndMayPassIt) {
    // One report and what must hold after it. Progress and presents are running totals; tip is the
    // level announced by this report alone, empty when no level is crossed.
    struct Step {
        int count;
        int progress;
        std::optional<AchievementLevel> tip;
        unsigned presents;
    };
    // Sign: 7, 14, 30.
    const Step steps[] = {
        {3, 3, std::nullopt, 0},  {4, 7, OneStar, 0},        {1, 8, std::nullopt, 0},
        {0, 8, std::nullopt, 0},  {-5, 8, std::nullopt, 0},  {20, 28, TwoStars, 0},
        {9, 37, ThreeStars, 1},   {1, 37, std::nullopt, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.count);
        // A bar left from the previous step would otherwise be read as this step's notice.
        dismissTip();
        model()->realizeAchievement(SignAchievement, step.count);
        EXPECT_EQ(realized(SignAchievement), step.progress);
        EXPECT_EQ(tipText(), step.tip ? reachedText(SignAchievement, *step.tip) : "");
        EXPECT_EQ(presentReports(), step.presents);
    }
    // One queued change per key, holding the last value.
    EXPECT_EQ(queued(), (std::vector<AchievementChange>{{AchievementRealized, "1", "37"}}));
}

TEST_F(AchievementProgressTest, AHugeIncrementStopsAtTheLargestCount) {
    // Still below the last level, so the next report is accepted. The plain sum of 199999 and
    // INT_MAX would overflow an int; the result is held at INT_MAX instead.
    model()->realizeAchievement(HarvestAchievement, 199999);
    model()->realizeAchievement(HarvestAchievement, INT_MAX);
    EXPECT_EQ(realized(HarvestAchievement), INT_MAX);
    EXPECT_EQ(queued().back().value, std::to_string(INT_MAX));
}

TEST_F(AchievementProgressTest, AbsoluteValuesOnlyRaiseTheProgressUpToTheLastLevel) {
    // Unlike increments, which may end past the last level, an absolute value is cut to it: 40
    // becomes 28.
    model()->setRealized(UpdateAchievement, 40);
    EXPECT_EQ(realized(UpdateAchievement), 28);
    EXPECT_EQ(tipText(), reachedText(UpdateAchievement, OneStar));
    EXPECT_EQ(presentReports(), 1u);
    EXPECT_EQ(queued(), (std::vector<AchievementChange>{{AchievementRealized, "6", "28"}}));

    clearQueue();
    dismissTip();
    // Higher than the stored 28, but the cut brings it back to 28, so there is no change to queue.
    model()->setRealized(UpdateAchievement, 30);
    EXPECT_EQ(realized(UpdateAchievement), 28);
    EXPECT_TRUE(queued().empty());

    model()->setRealized(LevelAchievement, 5);
    clearQueue();
    disarmSync();
    // An equal, a lower, a zero and a negative value: none may lower the progress, queue a change
    // or arm the sync.
    for (int value : {5, 4, 0, -3}) model()->setRealized(LevelAchievement, value);
    EXPECT_EQ(realized(LevelAchievement), 5);
    EXPECT_TRUE(queued().empty());
    EXPECT_FALSE(syncArmed());

    model()->setRealized(LevelAchievement, 30);
    EXPECT_EQ(tipText(), reachedText(LevelAchievement, OneStar));
}

// Every update at or past the first level reports the beginner task, not only the one crossing
// it, so the task is still counted once the earlier beginner tasks are done.
TEST_F(AchievementProgressTest, UpdatesFromTheFirstLevelOnReportTheBeginnerTask) {
    const int64_t now = 1700000000;
    Server::setServerTime(now);
    ASSERT_TRUE(Server::setJoinTime(now - 3 * 86400));
    const std::vector<AchievementChange> taskDone = {{NewbieTaskRealized, "4", "1"}};

    model()->realizeAchievement(LotteryAchievement, 3);   // first level, earlier tasks still open
    EXPECT_TRUE(queued({NewbieTaskRealized}).empty());

    // Writes the records directly instead of reporting progress, so the queue stays empty and the
    // next change in it must come from the achievement.
    for (NewbieTaskInfo& task : NewbieTask::getInstance()->getNewbieTasks())
        if (task.type < FirstAchievement) task.realized.setValue(1);
    model()->realizeAchievement(PropsAchievement, 4);   // below its first level
    EXPECT_TRUE(queued({NewbieTaskRealized}).empty());
    // Raises the progress from 3 to 4 without crossing a level, and the beginner task is reported
    // all the same.
    model()->realizeAchievement(LotteryAchievement, 1);
    EXPECT_EQ(queued({NewbieTaskRealized}), taskDone);
}

TEST_F(AchievementProgressTest, UnknownTypesAreIgnored) {
    // 0 and 12 lie just outside the valid types 1 to 11.
    for (int type : {0, 12, -4}) {
        model()->realizeAchievement(static_cast<AchievementType>(type), 10);
        model()->setRealized(static_cast<AchievementType>(type), 10);
        EXPECT_FALSE(model()->rewardAchievement(static_cast<AchievementType>(type)));
    }
    EXPECT_TRUE(queued().empty());
    // Saves wait for the next frame, so one has to pass before an empty store proves that none was
    // scheduled.
    frames(1);
    EXPECT_TRUE(storedRecords().empty());
    EXPECT_EQ(changeEvents, 0);
}

TEST_F(AchievementProgressTest, ReportsOfOneFrameAreSavedOnceOnTheNextFrame) {
    model()->realizeAchievement(LotteryAchievement, 2);
    model()->realizeAchievement(PropsAchievement, 1);
    model()->setRealized(UnlockAchievement, 3);
    EXPECT_TRUE(storedRecords().empty()) << "nothing is written before the next frame";
    EXPECT_EQ(changeEvents, 0);

    frames(1);
    EXPECT_EQ(changeEvents, 1);
    const std::vector<std::string> records = storedRecords();
    ASSERT_EQ(records.size(), 11u);
    // An entry reads type, progress and rewards taken. All eleven records are written, including
    // those without progress.
    EXPECT_EQ(records[0], "1|0|0");
    EXPECT_EQ(records[2], "3|2|0");
    EXPECT_EQ(records[3], "4|1|0");
    EXPECT_EQ(records[4], "5|3|0");
    EXPECT_EQ(records[10], "11|0|0");

    frames(3);
    EXPECT_EQ(changeEvents, 1) << "the save runs once";

    // Drops the models, so the values below can come only from the store.
    restart();
    EXPECT_EQ(realized(LotteryAchievement), 2);
    EXPECT_EQ(realized(UnlockAchievement), 3);
}

TEST_F(AchievementProgressTest, GoingToTheBackgroundSavesAtOnce) {
    model()->realizeAchievement(TrainingAchievement, 1);
    // No frame runs in this test, so the single save must come from this event and not from the
    // delayed one.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ApplicationEnterBackground");
    EXPECT_EQ(changeEvents, 1);
    restart();
    EXPECT_EQ(realized(TrainingAchievement), 1);
}

}  // namespace
