// The training days: the stored day of each mode's last free game, when the next one is due, what
// is queued for the server and announced, and the report of a finished game.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/AtomicFile.h"
#include "model/Role.h"
#include "model/Training.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/model_training/PondFixture.h"

namespace {

using TrainingTest = PondFixture;

const std::string kMoveKey = "EFE5B9A8-CBFD-4E84-8248-AA88F56D2AA3";
const std::string kTimeKey = "A924C9B0-00D9-4F9E-B68F-8428FCD699D9";

TEST_F(TrainingTest, FreshPlayerGetsAFreeGameOfEachModeOnceTheClockIsKnown) {
    for (TrainingType type : {MoveMode, TimeMode}) {
        EXPECT_EQ(Training::getDate(type), 0);
        EXPECT_FALSE(Training::isFreeGameDue(type));
    }
    Server::setServerTime(kDay0 + 5);
    EXPECT_TRUE(Training::isFreeGameDue(MoveMode));
    EXPECT_TRUE(Training::isFreeGameDue(TimeMode));
}

TEST_F(TrainingTest, StoredDayIsQueuedOnlyWhenLocalAndAlwaysAnnounced) {
    struct Case {
        TrainingType type;
        bool fromServer;
        std::string storeKey;
    };
    for (const Case& c : {Case{MoveMode, false, kMoveKey}, Case{TimeMode, true, kTimeKey}}) {
        SCOPED_TRACE(c.type);
        clearQueue();
        trainingEvents = 0;
        ASSERT_TRUE(Training::setDate(c.type, kDay0, c.fromServer));
        EXPECT_EQ(storedText("Player", c.storeKey), std::to_string(kDay0));
        EXPECT_EQ(trainingEvents, 1);
        const std::vector<QueuedChange> expected =
            c.fromServer ? std::vector<QueuedChange>{}
                         : std::vector<QueuedChange>{{TrainingDate, std::to_string(int(c.type)), std::to_string(kDay0)}};
        EXPECT_EQ(queued(TrainingDate), expected);
    }

    restart();
    EXPECT_EQ(Training::getDate(MoveMode), kDay0);
    EXPECT_EQ(Training::getDate(TimeMode), kDay0);
    // The day's free game is spent until a whole day has passed since the day began.
    Server::setServerTime(kDay0 + kDay);
    EXPECT_FALSE(Training::isFreeGameDue(MoveMode));
    Server::setServerTime(kDay0 + kDay + 1);
    EXPECT_TRUE(Training::isFreeGameDue(MoveMode));
}

TEST_F(TrainingTest, UnreadableDayCountsAsNone) {
    for (const char* text : {"", "yesterday", "99999999999999999999"}) {
        storeText("Player", kTimeKey, text);
        EXPECT_EQ(Training::getDate(TimeMode), 0) << text;
    }
    // A huge day never overflows the due check.
    storeText("Player", kMoveKey, "9223372036854775807");
    Server::setServerTime(kDay0);
    EXPECT_FALSE(Training::isFreeGameDue(MoveMode));
}

TEST_F(TrainingTest, RefusedWriteChangesNothing) {
    ASSERT_TRUE(Training::setDate(MoveMode, kDay0, false));
    clearQueue();
    trainingEvents = 0;
    engine::setAtomicWriteFaultHook([](engine::AtomicWriteStep step) { return step != engine::AtomicWriteStep::RENAME; });
    EXPECT_FALSE(Training::setDate(MoveMode, kDay0 + kDay, false));
    engine::setAtomicWriteFaultHook({});
    EXPECT_EQ(Training::getDate(MoveMode), kDay0);
    EXPECT_TRUE(queued(TrainingDate).empty());
    EXPECT_EQ(trainingEvents, 0);
    restart();
    EXPECT_EQ(Training::getDate(MoveMode), kDay0);
}

TEST_F(TrainingTest, PassQueuesTheResultWithPlayerAndRoleAndStoresNothing) {
    Role::getInstance()->level.setValue(7);
    Training::pass(TimeMode, 3, 12500);
    EXPECT_EQ(queued(TrainingPass), (std::vector<QueuedChange>{{TrainingPass, "1", "3,12500,7,1,1"}}));
    EXPECT_EQ(trainingEvents, 0);
    EXPECT_EQ(Training::getDate(TimeMode), 0);

    // A later game of the same mode replaces the queued one; the other mode has its own entry.
    Training::pass(TimeMode, 0, 800);
    Training::pass(MoveMode, 2, 9000);
    EXPECT_EQ(queued(TrainingPass), (std::vector<QueuedChange>{{TrainingPass, "1", "0,800,7,1,1"},
                                                               {TrainingPass, "0", "2,9000,7,1,1"}}));
}

}  // namespace
