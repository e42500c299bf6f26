/*
 * Checks which beginner tasks a level win reports, by filtering the change queue for realized
 * tasks. Each test first wins the levels below the one of interest, moves the clock to a day when
 * the tasks are open, and marks the first tasks as done. The win under test then runs against an
 * empty queue.
 */
#include <gtest/gtest.h>

#include "common/InfoUtils.h"

#include "model/NewbieTask.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/model_passed/PassedFixture.h"

namespace {

// 2026-03-10 00:00:00 UTC; ten days later every beginner task is open by date.
constexpr int64_t kJoinDay = 1773100800;
constexpr int64_t kDay = 86400;

}  // namespace

class PassedNewbieTest : public PassedFixture {
protected:
    // Wins levels 0 .. count - 1 and leaves the first `done` beginner tasks done.
    void prepare(unsigned count, int done) {
        Server::setServerTime(0);
        for (unsigned index = 0; index < count; ++index) passed()->pass(index, 1, 10);
        // The clock moves on after the preparing wins, and the join time falls one minute into the
        // join day.
        Server::setServerTime(kJoinDay + 10 * kDay);
        ASSERT_TRUE(Server::setJoinTime(kJoinDay + 60));
        std::vector<NewbieTaskInfo>& tasks = NewbieTask::getInstance()->getNewbieTasks();
        // Set straight in the model, without going through the code that realizes a task.
        for (int position = 0; position < done; ++position) tasks[position].realized.setValue(1);
        // Clears what the preparing wins queued, or their changes would be taken for reports.
        clearQueue();
    }

    static std::vector<std::string> realizedBeginnerTasks() {
        std::vector<std::string> keys;
        for (const PassedChange& change : queued())
            if (change.type == NewbieTaskRealized) keys.push_back(change.key);
        return keys;
    }
};

TEST_F(PassedNewbieTest, WinsFromLevels15And30ReportTheirBeginnerTasks) {
    struct Case {
        unsigned levelIndex;
        int doneBefore;
        std::vector<std::string> realized;
    };
    const Case cases[] = {
        {13, 2, {}},
        {14, 2, {"3"}},
        {28, 2, {"3"}},
        {29, 2, {}},   // reports only the 30-level task, which waits for the 15-level one
        {29, 4, {"5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levelIndex << " after " << c.doneBefore);
        // Winning levels 0 to levelIndex - 1 makes the tested level exactly the next one; for 14
        // that is the fifteenth level.
        prepare(c.levelIndex, c.doneBefore);
        passed()->pass(c.levelIndex, 2, 500);
        EXPECT_EQ(realizedBeginnerTasks(), c.realized);
        restart();
        // The cases share one test, so the stored results and player values must go too, not just
        // the models.
        InfoUtils::getInstance()->clearFile("Passed");
        InfoUtils::getInstance()->clearFile("Player");
    }
}

TEST_F(PassedNewbieTest, ABetterReplayReportsAgainButAnEqualOneDoesNot) {
    prepare(15, 2);
    // prepare won index 14 with score 10, so 5 is no improvement and 50 is.
    passed()->pass(14, 1, 5);
    EXPECT_TRUE(realizedBeginnerTasks().empty());
    passed()->pass(14, 1, 50);
    EXPECT_EQ(realizedBeginnerTasks(), std::vector<std::string>{"3"});
}
