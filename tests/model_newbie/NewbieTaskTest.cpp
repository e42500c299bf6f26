// The beginner tasks: the order and day gates of realizing, taking rewards, the all-done flag,
// what each change stores, queues, shows and announces, and how damaged stores are read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/io/AtomicFile.h"
#include "model/NewbieTask.h"
#include "server/SyncInfo.h"
#include "tests/model_newbie/ProgressFixture.h"

namespace {

// Both entries lie in the "Player" store: the list with one text per task, and the separate flag
// that outlasts changes to the list.
const char* const kTasksKey = "ED9A5FFD-BCEC-403D-B17D-AC8FEC6FC809";
const char* const kAllDoneKey = "A9C29516-8DB8-4054-97F1-CEA54958FB61";

class NewbieTaskTest : public ProgressFixture {
protected:
    // Looks the model up on each call instead of keeping a pointer, so the helpers read the
    // current one after restart().
    static NewbieTask* tasks() { return NewbieTask::getInstance(); }
    // Types start at 1 and records are kept in type order, hence the index type - 1. Only types 1
    // to 7 may be passed.
    static int realizedOf(int type) { return tasks()->getNewbieTasks()[type - 1].realized.value(); }
    static int rewardedOf(int type) { return tasks()->getNewbieTasks()[type - 1].rewarded.value(); }
    // Marks the first `count` tasks done in memory, as a reload would.
    static void markDone(int count) {
        // Nothing is saved, queued or announced here, but the next save writes these values along
        // with the rest.
        for (int type = 1; type <= count; ++type) tasks()->getNewbieTasks()[type - 1].realized.setValue(1);
    }
};

TEST_F(NewbieTaskTest, NewPlayerHasSevenOpenTasksInOrder) {
    const auto& records = tasks()->getNewbieTasks();
    // Asserted, not just expected, because the loop below indexes seven records.
    ASSERT_EQ(records.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(records[i].type, i + 1);
        EXPECT_EQ(records[i].realized.value(), 0);
        EXPECT_EQ(records[i].rewarded.value(), 0);
    }
    EXPECT_FALSE(NewbieTask::allFinished());
}

TEST_F(NewbieTaskTest, TasksOpenOneADayAndOnlyInOrder) {
    struct Case {
        const char* what;
        int64_t joinTime, serverTime;
        int alreadyDone;
        NewbieTaskType reported;
        bool realizes;
    };
    // Task n opens n - 1 days after the start of the join day, not after the join time. A player
    // who joined at kJoinDay + 3600 gets the third task at kJoinDay + 2 * kDay, 47 hours later.
    // The tasks before it must be done as well, and a zero clock or join time keeps them all shut.
    const Case cases[] = {
        {"first task on the join day", kJoinDay + 3600, kJoinDay + 7200, 0, PutFry, true},
        {"third task on the join day", kJoinDay + 3600, kJoinDay + 7200, 2, PassLevel15, false},
        {"third task on day 1", kJoinDay + 3600, kJoinDay + kDay + 100, 2, PassLevel15, false},
        {"third task on day 2", kJoinDay + 3600, kJoinDay + 2 * kDay, 2, PassLevel15, true},
        {"third task long after", kJoinDay + 3600, kJoinDay + 40 * kDay, 2, PassLevel15, true},
        {"days are counted from the start of the join day", kJoinDay + kDay - 1, kJoinDay + kDay, 1, PlayTraining, true},
        {"fifth task while the third is open", kJoinDay, kJoinDay + 9 * kDay, 2, PassLevel30, false},
        {"second task before the first", kJoinDay, kJoinDay + 9 * kDay, 0, PlayTraining, false},
        {"seventh task on day 6", kJoinDay, kJoinDay + 6 * kDay, 6, HarvestFish, true},
        {"seventh task on day 5", kJoinDay, kJoinDay + 6 * kDay - 1, 6, HarvestFish, false},
        {"no server clock", kJoinDay, 0, 0, PutFry, false},
        {"no join time", 0, kJoinDay + 9 * kDay, 0, PutFry, false},
        {"unknown type", kJoinDay, kJoinDay + 9 * kDay, 7, NewbieTaskType(8), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is emptied before the restart; otherwise the model would load what the
        // previous case saved.
        ASSERT_TRUE(InfoUtils::getInstance()->clearFile("Player"));
        restart();
        setClock(c.serverTime, c.joinTime);
        markDone(c.alreadyDone);
        // The event count runs on through the cases, so each one compares against its own starting
        // value.
        const int eventsBefore = newbieEvents;

        tasks()->realized(c.reported);

        if (c.realizes) {
            EXPECT_EQ(realizedOf(c.reported), 1);
            EXPECT_EQ(queued(), (std::vector<QueuedChange>{{NewbieTaskRealized, std::to_string(c.reported), "1"}}));
            EXPECT_EQ(newbieEvents, eventsBefore + 1);
            // An entry reads type|realized|rewarded, so the third task once done is "3|1|0" at
            // index 2.
            EXPECT_EQ(storedList(kTasksKey).at(c.reported - 1), std::to_string(c.reported) + "|1|0");
        } else {
            // Starts behind the prepared tasks, which already hold 1. With all seven prepared, as
            // for the unknown type 8, the loop is empty and the queue and event checks decide.
            for (int type = c.alreadyDone + 1; type <= 7; ++type) EXPECT_EQ(realizedOf(type), 0) << type;
            EXPECT_TRUE(queued().empty());
            EXPECT_EQ(newbieEvents, eventsBefore);
        }
    }
}

TEST_F(NewbieTaskTest, RealizingShowsTheTaskInTheNoticeBarOnce) {
    setClock(kJoinDay + 10 * kDay, kJoinDay);
    tasks()->realized(PutFry);
    frames(2);
    EXPECT_EQ(tipText(), "Beginner task done: Put fry into the fish pond");

    // The bar has to be empty again before the second report, or the old notice could pass for a
    // new one.
    advance(5);
    ASSERT_EQ(tipText(), "");
    clearQueue();
    const int events = newbieEvents;
    // The clock still allows the task, so what stops the repeat is that it is already done.
    tasks()->realized(PutFry);
    frames(2);
    EXPECT_EQ(tipText(), "");
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(newbieEvents, events);
}

TEST_F(NewbieTaskTest, EveryTaskHasAnIntroInTheTable) {
    for (int type = 1; type <= 7; ++type) {
        const std::string intro = NewbieTask::getIntro(NewbieTaskType(type));
        EXPECT_FALSE(intro.empty());
        // Catches a lookup that hands back the key itself in place of a text.
        EXPECT_NE(intro, "NewbieTaskIntro_" + std::to_string(type));
    }
}

TEST_F(NewbieTaskTest, ARewardIsTakenOnce) {
    // Taking a reward does not depend on the task being done: the second task is still open here,
    // and its entry becomes "2|0|1".
    EXPECT_TRUE(tasks()->rewarded(PlayTraining));
    EXPECT_EQ(rewardedOf(PlayTraining), 1);
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{NewbieTaskRewarded, "2", "1"}}));
    EXPECT_EQ(newbieEvents, 1);
    EXPECT_EQ(storedList(kTasksKey).at(1), "2|0|1");

    clearQueue();
    EXPECT_FALSE(tasks()->rewarded(PlayTraining));
    // Type 0 has no record, so it is refused before anything is queued or announced.
    EXPECT_FALSE(tasks()->rewarded(NewbieTaskType(0)));
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(newbieEvents, 1);
}

TEST_F(NewbieTaskTest, TheLastRewardSetsThePermanentFlagBeforeTheList) {
    markDone(7);
    for (int type = 1; type <= 6; ++type) ASSERT_TRUE(tasks()->rewarded(NewbieTaskType(type)));
    // Six of seven rewards are not enough for the flag.
    EXPECT_FALSE(NewbieTask::allFinished());

    bool storedWhenAnnounced = false;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "NewbieTaskChange", [&](engine::EventCustom*) {
            // Runs while rewarded() is announcing the change, so it sees what is stored at that
            // moment. Both the flag and the seventh entry must be there by then.
            storedWhenAnnounced = NewbieTask::allFinished() && storedList(kTasksKey).at(6) == "7|1|1";
        });
    EXPECT_TRUE(tasks()->rewarded(HarvestFish));
    EXPECT_TRUE(storedWhenAnnounced);
    EXPECT_EQ(storedText(kAllDoneKey), "1");

    // Reporting stops, and a reload that brings open tasks does not clear the flag.
    setClock(kJoinDay + 10 * kDay, kJoinDay);
    // Reopens the first task and saves it. With the clock set above, both gates would let it
    // through, so only the flag can hold back the report below.
    tasks()->getNewbieTasks()[0].realized.setValue(0);
    tasks()->getNewbieTasks()[0].rewarded.setValue(0);
    ASSERT_TRUE(tasks()->saveNewbieTasks());
    NewbieTask::report(PutFry);
    EXPECT_EQ(realizedOf(PutFry), 0);
    EXPECT_TRUE(queued().empty());
    restart();
    EXPECT_TRUE(NewbieTask::allFinished());
}

TEST_F(NewbieTaskTest, ReportingRealizesWhileTasksRemain) {
    setClock(kJoinDay + 10 * kDay, kJoinDay);
    NewbieTask::report(PutFry);
    EXPECT_EQ(realizedOf(PutFry), 1);
}

TEST_F(NewbieTaskTest, AFailedListWriteKeepsTheChangeButAnnouncesNothing) {
    // The seventh reward is the one that completes the set, so it makes three writes: the queued
    // change, the flag and the list.
    markDone(7);
    for (int type = 1; type <= 6; ++type) ASSERT_TRUE(tasks()->rewarded(NewbieTaskType(type)));
    clearQueue();
    const int events = newbieEvents;

    failStoreWritesAfter(2);   // the queued change and the flag are written, the list is not
    EXPECT_FALSE(tasks()->rewarded(HarvestFish));
    // The change stays in memory even though the call returned false, and it stays queued for the
    // server.
    EXPECT_EQ(rewardedOf(HarvestFish), 1);
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{NewbieTaskRewarded, "7", "1"}}));
    EXPECT_EQ(newbieEvents, events);

    // The hook is removed before the restart so that later writes work again.
    engine::setAtomicWriteFaultHook({});
    restart();
    EXPECT_TRUE(NewbieTask::allFinished());
    // The list is written as a whole, so the failed write leaves the previous one: six rewards
    // taken, the seventh not. The flag went in earlier and stands on its own.
    EXPECT_EQ(rewardedOf(HarvestFish), 0);
    EXPECT_EQ(rewardedOf(UpgradeRole), 1);
}

TEST_F(NewbieTaskTest, SavedRecordsReadBack) {
    // This changes memory only. The save made by rewarded() below writes all seven records, which
    // is how tasks 1 and 2 reach the store as done.
    markDone(3);
    ASSERT_TRUE(tasks()->rewarded(PassLevel15));
    EXPECT_EQ(storedList(kTasksKey),
              (std::vector<std::string>{"1|1|0", "2|1|0", "3|1|1", "4|0|0", "5|0|0", "6|0|0", "7|0|0"}));
    restart();
    for (int type = 1; type <= 7; ++type) {
        EXPECT_EQ(realizedOf(type), type <= 3 ? 1 : 0) << type;
        EXPECT_EQ(rewardedOf(type), type == 3 ? 1 : 0) << type;
    }
}

TEST_F(NewbieTaskTest, AReloadedValueOtherThanOneIsStoredAsNotSet) {
    // The whole-state reload may bring any numbers; only 1 means done or taken, also for the flag.
    for (NewbieTaskInfo& info : tasks()->getNewbieTasks()) info.rewarded.setValue(1);
    tasks()->getNewbieTasks()[1].realized.setValue(2);
    tasks()->getNewbieTasks()[4].realized.setValue(-1);
    tasks()->getNewbieTasks()[6].rewarded.setValue(7);
    ASSERT_TRUE(tasks()->saveNewbieTasks());
    // The 2 and the -1 in the realized fields and the 7 in the last rewarded field are all written
    // as 0.
    EXPECT_EQ(storedList(kTasksKey),
              (std::vector<std::string>{"1|0|1", "2|0|1", "3|0|1", "4|0|1", "5|0|1", "6|0|1", "7|0|0"}));
    EXPECT_FALSE(NewbieTask::allFinished());
}

TEST_F(NewbieTaskTest, DamagedEntriesAreSkipped) {
    struct Case {
        const char* what;
        engine::ValueVector entries;
        int realized3, rewarded3;
    };
    // Stored entries are enciphered one by one, so a test entry must be too, unless the case is
    // about a plain one.
    auto enc = [](const char* text) { return engine::Value(CommonUtils::encrypt(text)); };
    // The fields are read with different strictness. The type takes leading digits, so "3rd" gives
    // 3, while the other two must be exactly "1", so "1 " with a blank counts as 0. An entry that
    // lacks a separator is dropped whole.
    const Case cases[] = {
        {"realized but not rewarded", {enc("3|1|0")}, 1, 0},
        {"only an exact 1 counts", {enc("3|2|1 ")}, 0, 0},
        {"the type is the leading number", {enc("3rd|1|1")}, 1, 1},
        {"a later entry overwrites", {enc("3|1|1"), enc("3|1|0")}, 1, 0},
        {"one separator", {enc("3|1")}, 0, 0},
        {"no type number", {enc("x3|1|1")}, 0, 0},
        {"an unknown type", {enc("9|1|1"), enc("0|1|1")}, 0, 0},
        {"not enciphered", {engine::Value("3|1|1")}, 0, 0},
        {"not a text", {engine::Value(3), engine::Value(engine::ValueVector{enc("3|1|1")})}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        engine::ValueVector entries = c.entries;
        entries.push_back(enc("1|1|1"));   // a sound entry beside the damaged ones still counts
        storeList(kTasksKey, entries);
        // The list is read when the model is built, so this second restart is what brings the
        // stored entries in.
        restart();
        ASSERT_EQ(tasks()->getNewbieTasks().size(), 7u);
        EXPECT_EQ(realizedOf(3), c.realized3);
        EXPECT_EQ(rewardedOf(3), c.rewarded3);
        EXPECT_EQ(realizedOf(1), 1);
    }

    restart();
    // A text where the list belongs gives no entries, and the third task reads as open.
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey("Player", kTasksKey, "3|1|1"));
    restart();
    EXPECT_EQ(realizedOf(3), 0);
}

}  // namespace
