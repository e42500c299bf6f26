// The daily-task model: drawing and reading today's list by the server clock, progress, rewards,
// what is stored, queued and announced, and the whole-state reload's day.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/io/AtomicFile.h"
#include "engine/platform/JavaBridge.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/model_task/TaskFixture.h"

namespace {

using TaskModelTest = TaskFixture;

// Entries read type|progress|reward taken. The order is LineTask, BombTask, GameTask, PropsTask,
// FoodTask and, last, RewardsTask, so rows()[0] is LineTask and rows()[5] is RewardsTask in the
// tests that store this list.
const std::vector<std::string> kFiveKinds = {"6|0|0", "5|0|0", "8|0|0", "10|0|0", "13|0|0", "3|0|0"};

// The queue after a new day holds this one change: the day goes to the server, the drawn tasks do
// not.
std::vector<TaskChange> dayQueued(int64_t day) { return {{PlayerInfo, "taskdate", std::to_string(day)}}; }

TEST_F(TaskModelTest, WithoutServerTimeThereIsNoListUntilTheClockArrives) {
    EXPECT_TRUE(task()->getTasks().empty());
    // Without a list the report is dropped, not kept for later, so no save is armed either.
    task()->realizeTask(LineTask, 3);
    EXPECT_FALSE(saveArmed());
    EXPECT_FALSE(task()->rewardTask(RewardsTask));
    EXPECT_FALSE(task()->saveTasks());
    advance(2);
    EXPECT_TRUE(task()->getTasks().empty());
    EXPECT_EQ(storedDay(), "");
    EXPECT_TRUE(queued().empty());

    // The first tick after the clock arrives draws the day's list.
    Server::setServerTime(kNoon);
    advance(1);
    ASSERT_EQ(task()->getTasks().size(), 6u);
    // The stored day is the midnight before the server time and not the time itself: noon minus
    // 43200.
    EXPECT_EQ(storedDay(), std::to_string(kDayStart));
    EXPECT_EQ(queued(), dayQueued(kDayStart));
    EXPECT_TRUE(syncArmed());
    EXPECT_EQ(refreshEvents, 1);
    EXPECT_EQ(storedList().size(), 6u);
}

TEST_F(TaskModelTest, ANewDayDrawsFiveKindsAndTheRewardsTaskWithNoProgress) {
    Server::setServerTime(kNoon);
    const std::vector<TaskRow> list = rows();
    ASSERT_EQ(list.size(), 6u);
    std::set<int> kinds;
    // The draw may pick any kinds from MagicTask to InviteTask. Five entries in the set prove that
    // none came twice.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_GE(list[i].type, MagicTask);
        EXPECT_LE(list[i].type, InviteTask);
        kinds.insert(list[i].type);
    }
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_EQ(list.back().type, RewardsTask);
    for (const TaskRow& row : list) {
        EXPECT_EQ(row.realized, 0);
        EXPECT_EQ(row.rewarded, 0);
    }
    // The seconds left until the next midnight: 86400 - 43200 = 43200 at noon.
    EXPECT_EQ(task()->getRefreshTime(), 43200);

    // What was saved is what a restart reads back, with no new day.
    Sync::getInstance()->infos.clear();
    restart();
    EXPECT_EQ(rows(), list);
    EXPECT_TRUE(queued().empty());
}

TEST_F(TaskModelTest, ProgressPastTheConditionCountsOnceWithOneTip) {
    storeDay(kDayStart);
    storeList(kFiveKinds);
    Server::setServerTime(kNoon);

    // The condition is 3 and the report is 5. The full 5 is kept, while the rewards task rises by
    // one for the finished task, not by the size of the report.
    task()->realizeTask(LineTask, 5);
    EXPECT_EQ(rows()[0], (TaskRow{LineTask, 5, 0}));
    EXPECT_EQ(rows()[5], (TaskRow{RewardsTask, 1, 0}));
    EXPECT_EQ(tipText(), "Daily task done: Make 3 line fish in levels");
    removeTip();

    // A finished task takes no more progress. Otherwise the 5 would become 7 and the rewards task
    // could count the same task twice.
    task()->realizeTask(LineTask, 2);   // already done: nothing more
    EXPECT_EQ(rows()[0], (TaskRow{LineTask, 5, 0}));
    EXPECT_EQ(tipText(), "");

    task()->realizeTask(BombTask, 1);   // below its condition of 2: no tip yet
    EXPECT_EQ(rows()[1], (TaskRow{BombTask, 1, 0}));
    EXPECT_EQ(rows()[5].realized, 1);
    EXPECT_EQ(tipText(), "");
    EXPECT_EQ(taskPresentReports(), 0u);
}

TEST_F(TaskModelTest, AHugeReportStopsAtTheLargestCount) {
    storeDay(kDayStart);
    // LineTask stands at 2, one below its condition. 2 + INT_MAX would overflow an int, so the sum
    // has to stop at INT_MAX and still count as reaching 3.
    storeList({"6|2|0", "5|0|0", "8|0|0", "10|0|0", "13|0|0", "3|0|0"});
    Server::setServerTime(kNoon);

    task()->realizeTask(LineTask, INT_MAX);
    EXPECT_EQ(rows()[0], (TaskRow{LineTask, INT_MAX, 0}));
    EXPECT_EQ(rows()[5].realized, 1) << "still counted as done";
    frames(1);
    EXPECT_EQ(storedList()[0], "6|" + std::to_string(INT_MAX) + "|0");
}

TEST_F(TaskModelTest, ProgressIsSavedOnceOnTheNextFrame) {
    storeDay(kDayStart);
    storeList(kFiveKinds);
    Server::setServerTime(kNoon);

    // Three reports within one frame share one save, so the store is written and "TaskRefresh"
    // sent a single time.
    task()->realizeTask(GameTask, 1);
    task()->realizeTask(GameTask, 1);
    task()->realizeTask(PropsTask, 1);
    EXPECT_TRUE(saveArmed());
    // Until the frame runs, the store still holds the old list and the progress exists in memory
    // alone.
    EXPECT_EQ(storedList(), kFiveKinds);
    EXPECT_EQ(refreshEvents, 0);
    frames(1);
    // GameTask holds both of its reports. The rewards task stands at 1 because one of the two
    // reported kinds is now complete.
    EXPECT_EQ(storedList(), (std::vector<std::string>{"6|0|0", "5|0|0", "8|2|0", "10|1|0", "13|0|0", "3|1|0"}));
    EXPECT_EQ(refreshEvents, 1);
    // The save does not repeat: further frames without new progress write and announce nothing.
    frames(3);
    EXPECT_EQ(refreshEvents, 1);
    EXPECT_TRUE(queued().empty()) << "progress stays on the device";
}

TEST_F(TaskModelTest, TheFifthDoneTaskCompletesTheRewardsTaskAndCountsThePresent) {
    storeDay(kDayStart);
    // Four tasks are done and the rewards task stands at 4, so the one FoodTask report below
    // completes both.
    storeList({"6|3|0", "5|2|1", "8|3|0", "10|1|0", "13|0|0", "3|4|0"});
    Server::setServerTime(kNoon);

    task()->realizeTask(FoodTask, 1);
    EXPECT_EQ(rows()[5], (TaskRow{RewardsTask, 5, 0}));
    EXPECT_EQ(tipText(), "Daily task done: Feed the fish once") << "no tip of its own for the rewards task";
    // The present counts the rewards task being completed, not the single tasks. The reports of
    // the tests above leave it at 0.
    EXPECT_EQ(taskPresentReports(), 1u);
    EXPECT_EQ(queued(), (std::vector<TaskChange>{{PresentRealized, "2", "1"}})) << "only the present travels";
    EXPECT_TRUE(task()->rewardTask(RewardsTask));
}

TEST_F(TaskModelTest, ReportsThatCannotAddProgressChangeNothing) {
    storeDay(kDayStart);
    // LineTask has its reward taken with no progress, so the "already taken" case is refused
    // because of that mark and not because the task is full.
    storeList({"6|0|1", "5|0|0", "8|0|0", "10|0|0", "13|0|0", "3|0|0"});
    Server::setServerTime(kNoon);
    const std::vector<TaskRow> before = rows();

    struct Case {
        TaskType type;
        int count;
        const char* why;
    };
    const Case cases[] = {
        {InviteTask, 1, "not in today's list"},
        {LineTask, 1, "reward already taken"},
        {BombTask, 0, "no progress"},
        {BombTask, -2, "negative progress"},
        {TaskType(16), 1, "no such kind"},
        {TaskType(0), 1, "no such kind"},
    };
    // Every report has to leave the model as it was, so one list serves all the cases and one
    // snapshot is enough to compare with.
    for (const Case& c : cases) {
        task()->realizeTask(c.type, c.count);
        EXPECT_EQ(rows(), before) << c.why;
        EXPECT_FALSE(saveArmed()) << c.why;
        EXPECT_EQ(tipText(), "") << c.why;
    }
}

TEST_F(TaskModelTest, ARewardIsTakenOnlyOnceAndOnlyWhenComplete) {
    storeDay(kDayStart);
    // BombTask is one short of its 2 and the rewards task is at 2 of 5, while GameTask with 4 is
    // past its condition.
    storeList({"6|3|0", "5|1|0", "8|4|0", "10|0|0", "13|0|0", "3|2|0"});
    Server::setServerTime(kNoon);

    EXPECT_FALSE(task()->rewardTask(InviteTask)) << "not in the list";
    EXPECT_FALSE(task()->rewardTask(BombTask)) << "not complete";
    EXPECT_FALSE(task()->rewardTask(RewardsTask)) << "not complete";
    EXPECT_EQ(refreshEvents, 0);

    EXPECT_TRUE(task()->rewardTask(GameTask)) << "progress beyond the condition is complete";
    // No frame has run since the call: a reward is written inside rewardTask(), whereas progress
    // waits for the next frame.
    EXPECT_EQ(storedList()[2], "8|4|1") << "saved at once";
    EXPECT_EQ(refreshEvents, 1);
    EXPECT_FALSE(task()->rewardTask(GameTask)) << "already taken";
    EXPECT_EQ(refreshEvents, 1);
    EXPECT_TRUE(queued().empty());
}

TEST_F(TaskModelTest, ARewardThatCannotBeSavedStaysTakeable) {
    storeDay(kDayStart);
    storeList({"6|3|0", "5|1|0", "8|0|0", "10|0|0", "13|0|0", "3|1|0"});
    Server::setServerTime(kNoon);

    // Refusing RENAME alone lets the new file be written but never put in place of the old one, so
    // the stored list stays as it was.
    engine::setAtomicWriteFaultHook([](engine::AtomicWriteStep step) { return step != engine::AtomicWriteStep::RENAME; });
    EXPECT_FALSE(task()->rewardTask(LineTask));
    // The mark in memory is taken back after the failed write. If it stayed, the second attempt
    // would be turned away as already taken.
    EXPECT_EQ(rows()[0].rewarded, 0);
    EXPECT_EQ(refreshEvents, 0);
    engine::setAtomicWriteFaultHook({});
    EXPECT_TRUE(task()->rewardTask(LineTask));
    EXPECT_EQ(storedList()[0], "6|3|1");
}

TEST_F(TaskModelTest, DamagedStoredEntriesAreSkipped) {
    storeDay(kDayStart);
    // The damaged entries lack separators, hold letters in a number field or leave a field empty.
    // The rewards task is still in the list with 0 and 0, although its own entry is one of the
    // damaged.
    storeList({"6|1|0", "garbage", "5|x|0", "8|2|1", "10||0", "3|0|yes"});
    Server::setServerTime(kNoon);
    EXPECT_EQ(rows(), (std::vector<TaskRow>{{LineTask, 1, 0}, {GameTask, 2, 1}, {RewardsTask, 0, 0}}));
    EXPECT_TRUE(queued().empty());

    // A list that is no array at all holds no tasks: the day is current, so none until tomorrow.
    ASSERT_TRUE(InfoUtils::getInstance()->setValueForKey("Task", "BC1EE7C8-FFA4-44DC-A540-D1A5FB77E863",
                                                         engine::Value("6|1|0")));
    // Drops the list already read, so that the changed store is looked at.
    restart();
    EXPECT_TRUE(task()->getTasks().empty());
    EXPECT_TRUE(queued().empty());
}

TEST_F(TaskModelTest, AListLostOnTheCurrentDayStaysEmptyUntilTheNextDay) {
    storeDay(kDayStart);
    // Two seconds before midnight the stored day is still current, so the missing list is not a
    // reason to draw a new one.
    Server::setServerTime(kDayStart + 86400 - 2);
    EXPECT_TRUE(task()->getTasks().empty());
    // The last second of the same day is no new day, so the call is refused and the list stays
    // empty.
    EXPECT_FALSE(task()->setTaskRefreshTime(static_cast<long>(kDayStart + 86399), false));
    advance(1);
    EXPECT_TRUE(task()->getTasks().empty());
    EXPECT_TRUE(queued().empty());

    // One second was used above and two more reach one second past midnight, where the tick starts
    // the new day.
    advance(2);   // midnight UTC
    EXPECT_EQ(task()->getTasks().size(), 6u);
    EXPECT_EQ(storedDay(), std::to_string(kDayStart + 86400));
    EXPECT_EQ(queued(), dayQueued(kDayStart + 86400));
}

TEST_F(TaskModelTest, TheListRenewsRightAfterMidnightWhileTheGameRuns) {
    storeDay(kDayStart);
    storeList({"6|3|1", "5|2|0", "8|3|0", "10|1|0", "13|0|0", "3|4|0"});
    // Three seconds are left: the first advance stops one second before midnight and the second
    // one second after it.
    Server::setServerTime(kDayStart + 86400 - 3);
    EXPECT_EQ(task()->getRefreshTime(), 3);
    advance(2);
    EXPECT_EQ(rows()[0], (TaskRow{LineTask, 3, 1}));

    advance(2);
    const std::vector<TaskRow> list = rows();
    ASSERT_EQ(list.size(), 6u);
    // Neither number is negative, so a sum of 0 means that both are 0. The old list had progress
    // on four tasks and one reward taken.
    for (const TaskRow& row : list) EXPECT_EQ(row.realized + row.rewarded, 0);
    EXPECT_EQ(queued(), dayQueued(kDayStart + 86400));
    // The model notices midnight on a tick, so up to a second of the new day may have passed.
    EXPECT_GE(task()->getRefreshTime(), 86400 - 1);
    EXPECT_LE(task()->getRefreshTime(), 86400);
}

TEST_F(TaskModelTest, StartingADayIsRefusedWhileTheStoredDayIsCurrent) {
    Server::setServerTime(kNoon);
    ASSERT_EQ(task()->getTasks().size(), 6u);
    ASSERT_EQ(queued(), dayQueued(kDayStart));
    Sync::getInstance()->infos.clear();
    // This second lies in the day already stored, so starting it again would throw away today's
    // list and queue the day twice.
    EXPECT_FALSE(task()->setTaskRefreshTime(static_cast<long>(kDayStart + 86399), false));
    EXPECT_TRUE(queued().empty());

    // A day from the server is stored without being queued back.
    EXPECT_TRUE(task()->setTaskRefreshTime(static_cast<long>(kDayStart + 86400 + 500), true));
    // The 500 seconds past midnight are cut off, so that what is stored is the start of the day.
    EXPECT_EQ(storedDay(), std::to_string(kDayStart + 86400));
    EXPECT_TRUE(queued().empty());

    // The write fails at its last step, so the call reports false. The day must not be queued
    // either, or the server would hold a day the device does not.
    engine::setAtomicWriteFaultHook([](engine::AtomicWriteStep step) { return step != engine::AtomicWriteStep::RENAME; });
    EXPECT_FALSE(task()->setTaskRefreshTime(static_cast<long>(kDayStart + 2 * 86400), false));
    engine::setAtomicWriteFaultHook({});
    EXPECT_TRUE(queued().empty());
    // The clock is still at noon of the first day, while the stored day is the one after it and
    // ends at 2 x 86400. That leaves 172800 - 43200 = 129600 seconds.
    EXPECT_EQ(task()->getRefreshTime(), 2 * 86400 - 43200) << "the day stays the stored one";
}

TEST_F(TaskModelTest, TheReloadedDayDecidesWhetherTheDeviceListStands) {
    struct Case {
        const char* name;
        bool deviceHasList;
        int64_t serverDay;
        size_t tasks;
        std::vector<TaskChange> queued;
    };
    // A current day from the server keeps whatever the device has, even an empty list. A day that
    // is over draws a new list, and the new day is queued.
    const Case cases[] = {
        {"current day, device list", true, kNoon, 6, {}},
        {"current day, no device list", false, kNoon, 0, {}},
        {"day over", true, kNoon - 86400, 6, dayQueued(kDayStart)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Day 0 is long over, so the model would draw a new list as soon as it knew the time.
        storeDay(0);
        storeList(c.deviceHasList ? std::vector<std::string>{"6|2|0", "5|0|0", "8|0|0", "10|0|0", "13|0|0", "3|0|0"}
                                  : std::vector<std::string>{});
        Server::setServerTime(0);
        Sync::getInstance()->infos.clear();
        // Creates the model while the clock is still unknown, so the device list is read and the
        // server's day is applied before anything can be drawn.
        task();
        Server::setServerTime(kNoon);

        task()->setTaskRefreshTimeByServer(static_cast<long>(c.serverDay));
        EXPECT_EQ(task()->getTasks().size(), c.tasks);
        EXPECT_EQ(queued(), c.queued);
        if (c.deviceHasList && c.serverDay == kNoon) {
            // The 2 from the device proves that the list was kept and not drawn again.
            EXPECT_EQ(rows()[0], (TaskRow{LineTask, 2, 0}));
        }
        if (c.serverDay != kNoon) {
            // The number of tasks is 6 for an old and a new list alike, so the lost progress of
            // the first entry is what tells them apart.
            EXPECT_EQ(rows()[0].realized, 0) << "a new list was drawn";
        }
    }
}

TEST_F(TaskModelTest, GoingToTheBackgroundSavesAtOnce) {
    storeDay(kDayStart);
    storeList(kFiveKinds);
    Server::setServerTime(kNoon);
    task()->realizeTask(MagicTask, 1);   // not today: nothing
    task()->realizeTask(BombTask, 1);
    // No frame runs after this, so the event itself has to write the waiting progress, as the app
    // may not get another frame.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ApplicationEnterBackground");
    EXPECT_EQ(storedList()[1], "5|1|0");
    EXPECT_EQ(refreshEvents, 1);
}

TEST_F(TaskModelTest, EveryKindIsDescribedInBothLanguages) {
    EXPECT_EQ(Task::getTaskIntro(LineTask), "Make 3 line fish in levels");
    for (const char* language : {"en", "zh"}) {
        // The language is set before the table is dropped, so that the next lookup loads the new
        // one.
        engine::Device::setLanguageCode(language);
        LocalLanguage::destroyInstance();
        // Runs over every kind from RateTask to InviteTask, so it includes those that the daily
        // draw does not pick.
        for (int type = RateTask; type <= InviteTask; ++type) {
            const std::string intro = Task::getTaskIntro(TaskType(type));
            EXPECT_FALSE(intro.empty()) << language << type;
            // Fails if the lookup hands back the key itself in place of a text, which would pass
            // the check for an empty one.
            EXPECT_NE(intro, "TaskIntro_" + std::to_string(type)) << language;
        }
    }
    // The loop ended with "zh", so the same kind that was read in English above now has to come
    // back in Chinese.
    EXPECT_EQ(Task::getTaskIntro(LineTask), "在关卡中合成3条直线鱼");
}

}  // namespace
