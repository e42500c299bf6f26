// The event presents: counting reports and takings, the stepped presents' bit sets and open steps,
// the all-done flag, what each change stores, queues and announces, and how damaged stores are read.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/io/AtomicFile.h"
#include "model/Present.h"
#include "model/PresentSteps.h"
#include "server/SyncInfo.h"
#include "tests/model_newbie/ProgressFixture.h"

namespace {

const char* const kPresentsKey = "AB51DBF8-4F96-4119-B8C2-001F318D79E0";
const char* const kAllDoneKey = "E2D47A5E-AFD2-473B-A324-E905393F709A";

class PresentTest : public ProgressFixture {
protected:
    static Present* presents() { return Present::getInstance(); }
    // Returns a reference, so a test can set values in the model directly. The index is type - 1,
    // so only types 1 to 5 may be passed.
    static PresentInfo& record(PresentType type) { return presents()->getPresents()[type - 1]; }
    // Every present but `except` fully taken, in memory.
    static void takeAllBut(PresentType except) {
        for (PresentInfo& info : presents()->getPresents()) {
            if (info.type == except) continue;
            // The full value has one bit per step: seven steps give 127, six give 63, and a
            // present with a single step gives 1. Nothing is saved or queued.
            info.rewarded.setValue(info.type == SignPresent ? 127 : info.type == CostPresent ? 63 : 1);
        }
    }
};

TEST_F(PresentTest, NewPlayerHasFiveUntakenPresents) {
    const auto& records = presents()->getPresents();
    ASSERT_EQ(records.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(records[i].type, i + 1);
        EXPECT_EQ(records[i].realizedCount(), 0u);
        EXPECT_EQ(records[i].rewardedValue(), 0u);
    }
    EXPECT_FALSE(Present::allFinished());
}

TEST_F(PresentTest, ReportsCountAndTheLatestCountIsQueued) {
    for (int i = 0; i < 3; ++i) presents()->realized(TaskPresent);
    EXPECT_EQ(record(TaskPresent).realizedCount(), 3u);
    // Each report announces itself, but the queue keeps one entry per present and replaces its
    // count, so three reports leave a single "3".
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{PresentRealized, "2", "3"}}));
    EXPECT_EQ(presentEvents, 3);

    clearQueue();
    EXPECT_TRUE(presents()->rewarded(TaskPresent));
    EXPECT_EQ(record(TaskPresent).rewardedValue(), 1u);
    EXPECT_TRUE(presentDone(TaskPresent, record(TaskPresent).rewardedValue()));
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{PresentRewarded, "2", "1"}}));
    // An entry reads type|realized|rewarded, and every save writes all five presents.
    EXPECT_EQ(storedList(kPresentsKey), (std::vector<std::string>{"1|0|0", "2|3|1", "3|0|0", "4|0|0", "5|0|0"}));
}

TEST_F(PresentTest, UnknownTypesChangeNothing) {
    // Types just below and just above the valid range are ignored without a save, so the stored
    // list is still empty at the end.
    presents()->realized(PresentType(0));
    presents()->realized(PresentType(6));
    EXPECT_FALSE(presents()->rewarded(PresentType(6)));
    EXPECT_FALSE(presents()->setRewarded(PresentType(-1), 5));
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(presentEvents, 0);
    EXPECT_TRUE(storedList(kPresentsKey).empty());
}

TEST_F(PresentTest, CountsStopAtTheTopInsteadOfWrapping) {
    const uint32_t top = std::numeric_limits<uint32_t>::max();
    // The count is unsigned but held in a signed field. The top value, 4294967295, is stored there
    // as -1 and must come back unchanged through realizedCount().
    record(RechargePresent).realized.setValue(static_cast<int32_t>(top));
    presents()->realized(RechargePresent);
    EXPECT_EQ(record(RechargePresent).realizedCount(), top);
    // The report at the limit is still queued, with the count left where it was.
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{PresentRealized, "4", std::to_string(top)}}));
    restart();
    EXPECT_EQ(record(RechargePresent).realizedCount(), top);
}

TEST_F(PresentTest, SteppedPresentsKeepTheirTakenStepsAsBits) {
    unsigned taken = 0;
    // Step n sets bit n, so steps 0, 1 and 3 give 1 + 2 + 8 = 11.
    for (int step : {0, 1, 3}) taken = withStepTaken(taken, step);
    EXPECT_EQ(taken, 11u);
    EXPECT_EQ(withStepTaken(taken, 1), 11u);
    // A shift by 32 or by -1 is undefined for a 32-bit value, so steps outside the range must
    // leave the set as it is.
    EXPECT_EQ(withStepTaken(taken, 32), 11u);
    EXPECT_EQ(withStepTaken(taken, -1), 11u);
    EXPECT_EQ(CommonUtils::formatToNum(CommonUtils::formatToBinary(taken)), taken);

    // setRewarded() takes the whole set of bits, not the number of a step.
    ASSERT_TRUE(presents()->setRewarded(SignPresent, taken));
    EXPECT_EQ(storedList(kPresentsKey).at(0), "1|0|11");
    EXPECT_FALSE(presentDone(SignPresent, taken));

    // Setting the value already held still queues and saves.
    clearQueue();
    ASSERT_TRUE(presents()->setRewarded(SignPresent, taken));
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{PresentRewarded, "1", "11"}}));
    EXPECT_EQ(presentEvents, 2);

    // Steps 0, 1 and 3 are taken again without effect; the others fill the set up to 127.
    for (int step = 0; step < presentStepCount(SignPresent); ++step) taken = withStepTaken(taken, step);
    EXPECT_EQ(taken, 127u);
    EXPECT_TRUE(presentDone(SignPresent, taken));
}

TEST_F(PresentTest, DoneMeansEveryStepTaken) {
    struct Case {
        PresentType type;
        unsigned rewarded;
        bool done;
    };
    // The value is compared by size, not bit by bit: 200 lacks several of the low bits but lies
    // above 127 and counts as done. In the same way 2 is enough for a present with one step.
    const Case cases[] = {
        {SignPresent, 126, false}, {SignPresent, 127, true},   {SignPresent, 200, true},
        {CostPresent, 62, false},  {CostPresent, 63, true},    {TaskPresent, 0, false},
        {TaskPresent, 1, true},    {AchievementPresent, 2, true}, {RechargePresent, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(presentDone(c.type, c.rewarded), c.done) << c.type << " " << c.rewarded;
    EXPECT_EQ(presentStepCount(SignPresent), 7);
    EXPECT_EQ(presentStepCount(CostPresent), 6);
    EXPECT_EQ(presentStepCount(TaskPresent), 1);
}

TEST_F(PresentTest, SignStepsOpenOneADayFromTheJoinDay) {
    struct Case {
        int64_t serverTime, joinTime;
        int open;
    };
    // Joining 20 hours into the day shows that calendar days count: the second step opens four
    // hours later, at kJoinDay + kDay.
    const int64_t join = kJoinDay + 20 * 3600;
    // On day d after the join day d + 1 steps are open, at most 7, so day 6 opens the last one. A
    // missing clock or join time, or a clock before the join day, opens none.
    const Case cases[] = {
        {0, join, 0},
        {kJoinDay + kDay, 0, 0},
        {join, join, 1},
        {kJoinDay + kDay - 1, join, 1},
        {kJoinDay + kDay, join, 2},
        {kJoinDay + 6 * kDay, join, 7},
        {kJoinDay + 60 * kDay, join, 7},
        {kJoinDay - 2 * kDay, join, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(signStepsOpen(c.serverTime, c.joinTime), c.open) << c.serverTime << " " << c.joinTime;
}

TEST_F(PresentTest, SpendingStepsOpenAtTheirThresholds) {
    // The steps open at 100, 500, 1000, 3000, 5000 and 8000, each from the exact amount on: 499
    // still gives one step, 500 gives two.
    const std::pair<unsigned, int> cases[] = {{0, 0},    {99, 0},   {100, 1},  {499, 1},  {500, 2},
                                              {1000, 3}, {2999, 3}, {3000, 4}, {5000, 5}, {8000, 6},
                                              {std::numeric_limits<unsigned>::max(), 6}};
    for (const auto& [spent, open] : cases) EXPECT_EQ(costStepsOpen(spent), open) << spent;
}

TEST_F(PresentTest, TakingTheLastPresentSetsThePermanentFlagBeforeItIsAnnounced) {
    takeAllBut(CostPresent);
    // 31 is five of the six steps, so this present is still open and the flag must stay unset.
    ASSERT_TRUE(presents()->setRewarded(CostPresent, 31));
    EXPECT_FALSE(Present::allFinished());

    bool storedWhenAnnounced = false;
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "PresentChange", [&](engine::EventCustom*) {
            // Checked from inside the announcement: the flag and the full entry must already be
            // stored when listeners hear of the change.
            storedWhenAnnounced = Present::allFinished() && storedList(kPresentsKey).at(4) == "5|0|63";
        });
    ASSERT_TRUE(presents()->setRewarded(CostPresent, 63));
    EXPECT_TRUE(storedWhenAnnounced);
    EXPECT_EQ(storedText(kAllDoneKey), "1");

    clearQueue();
    // Once the flag is set report() does nothing, so the count stays at 0.
    Present::report(TaskPresent);
    EXPECT_EQ(record(TaskPresent).realizedCount(), 0u);
    EXPECT_TRUE(queued().empty());
    restart();
    EXPECT_TRUE(Present::allFinished());
}

TEST_F(PresentTest, ReportingCountsWhilePresentsRemain) {
    Present::report(AchievementPresent);
    EXPECT_EQ(record(AchievementPresent).realizedCount(), 1u);
}

// A claim the store refuses is not taken: nothing changes, nothing is queued, and a later save (of
// a count, say) does not take it either.
TEST_F(PresentTest, ARefusedClaimChangesNothing) {
    takeAllBut(RechargePresent);
    // Saves the four taken presents first, so the store and memory agree before the writes are
    // made to fail. One present is open, so the flag stays unset.
    ASSERT_TRUE(presents()->savePresents());
    clearQueue();
    const int events = presentEvents;

    // Not even one write gets through, so the claim fails at its first step.
    failStoreWritesAfter(0);
    EXPECT_FALSE(presents()->rewarded(RechargePresent));
    // This present already holds 127, yet the call fails too, because setting the same value also
    // saves.
    EXPECT_FALSE(presents()->setRewarded(SignPresent, 127));
    engine::setAtomicWriteFaultHook({});
    EXPECT_EQ(record(RechargePresent).rewardedValue(), 0u);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(presentEvents, events);
    EXPECT_FALSE(Present::allFinished());

    // This saves the whole list. Had the refused claim stayed in memory, it would be stored now
    // and, as the last one open, would also set the flag.
    Present::report(RechargePresent);
    restart();
    EXPECT_FALSE(Present::allFinished());
    EXPECT_EQ(record(RechargePresent).rewardedValue(), 0u);
    EXPECT_EQ(record(RechargePresent).realizedCount(), 1u);
    // The refused claim is not lost: the same call succeeds once the store accepts writes, and it
    // completes the set.
    EXPECT_TRUE(presents()->rewarded(RechargePresent));
    EXPECT_TRUE(Present::allFinished());
}

TEST_F(PresentTest, StoredEntriesReadBackAndDamagedOnesAreSkipped) {
    struct Case {
        const char* what;
        engine::ValueVector entries;
        unsigned realized2, rewarded2;
    };
    auto enc = [](const char* text) { return engine::Value(CommonUtils::encrypt(text)); };
    // Each field must be a whole number within 32 bits. 4294967295 is the largest accepted;
    // 4294967296, "1x" and "-1" make the entry be skipped as a whole, not read in part.
    const Case cases[] = {
        {"plain numbers", {enc("2|7|1")}, 7, 1},
        {"a later entry overwrites", {enc("2|7|1"), enc("2|4|0")}, 4, 0},
        {"the full unsigned range", {enc("2|4294967295|0")}, 4294967295u, 0},
        {"beyond 32 bits", {enc("2|4294967296|0")}, 0, 0},
        {"not numbers", {enc("2|seven|1"), enc("2|7|1x"), enc("two|7|1"), enc("2|-1|0")}, 0, 0},
        {"a missing separator", {enc("2|7")}, 0, 0},
        {"an unknown type", {enc("6|7|1"), enc("0|7|1")}, 0, 0},
        {"not enciphered or not a text", {engine::Value("2|7|1"), engine::Value(2)}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        engine::ValueVector entries = c.entries;
        // 21 is 16 + 4 + 1, the steps 0, 2 and 4 of the fifth present, which no case above
        // touches.
        entries.push_back(enc("5|0|21"));   // a sound entry beside the damaged ones still counts
        storeList(kPresentsKey, entries);
        restart();
        ASSERT_EQ(presents()->getPresents().size(), 5u);
        EXPECT_EQ(record(TaskPresent).realizedCount(), c.realized2);
        EXPECT_EQ(record(TaskPresent).rewardedValue(), c.rewarded2);
        EXPECT_EQ(record(CostPresent).rewardedValue(), 21u);
    }
}

}  // namespace
