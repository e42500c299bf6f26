// The lives model over its store: spending and giving lives, the windows bought in the shop, the
// clock it trusts, what it queues for the server and announces, and what a bad store or a failed
// write leaves behind.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/io/AtomicFile.h"
#include "model/Life.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/model_life/LifeFixture.h"

namespace {

using LifeModelTest = LifeFixture;

// Stored times are decimal texts of absolute seconds, so expected values are built in the same
// form.
std::string at(long time) { return std::to_string(time); }

// The store holds one time for all five lives: the moment they are all back. The count follows
// from the wait left until then, so spending a life moves that moment one period of 900 s on: a
// wait of 900 s reads 4 lives, 1800 s reads 3.
TEST_F(LifeModelTest, NewPlayerHasFiveLivesAndEachSpentOneWaitsAPeriod) {
    EXPECT_EQ(Life::getLives(), 5);
    EXPECT_EQ(Life::getMaxLives(), 5);
    EXPECT_EQ(Life::getRenewFullLivesTime(), -1);
    EXPECT_EQ(Life::getExtraLives(), 0);
    EXPECT_EQ(Life::getInfiniteLivesTime(), 0);
    EXPECT_EQ(Life::getFastFullLivesTime(), 0);
    EXPECT_EQ(Life::getPeriodicTime(), 900);
    EXPECT_TRUE(queued().empty());   // reading stores and queues nothing

    EXPECT_TRUE(Life::useOneLife());
    EXPECT_EQ(fullLivesText(), at(kDeviceNow + 900));
    EXPECT_EQ(Life::getLives(), 4);
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{PlayerInfo, "fulllivestime", at(kDeviceNow + 900)}}));
    EXPECT_TRUE(syncArmed());
    EXPECT_EQ(lifeEvents, 1);

    // Each further life waits one more period behind the others.
    EXPECT_TRUE(Life::useOneLife());
    EXPECT_EQ(fullLivesText(), at(kDeviceNow + 1800));
    EXPECT_EQ(Life::getLives(), 3);
    // The text counts down to the next life and not to the last one: 1800 s is two whole periods,
    // so it shows the 15 minutes of one.
    EXPECT_EQ(Life::renewLifeTimeFormat(Life::getRenewFullLivesTime()), "15:00");

    restart();
    deviceNow += 1000;   // one life back, 100 s into the next
    // Of the 1800 s, 800 are left. A period that has begun still owes its life, so one is missing
    // and 5 - 1 = 4.
    EXPECT_EQ(Life::getLives(), 4);
    EXPECT_EQ(Life::getRenewFullLivesTime(), 800);
    EXPECT_EQ(Life::renewLifeTimeFormat(800), "13:20");
    deviceNow += 800;
    EXPECT_EQ(Life::getLives(), 5);
    // Zero says that the stored time has just been reached, while the -1 of a new player says that
    // no time was stored. Both read as five lives.
    EXPECT_EQ(Life::getRenewFullLivesTime(), 0);
}

TEST_F(LifeModelTest, ExtraLivesAreSpentFirst) {
    // The false marks a local change, which is queued for the server, so the queue has to be
    // emptied before the spending is checked.
    ASSERT_TRUE(Life::setExtraLives(2, false));
    clearQueue();
    EXPECT_EQ(Life::getLives(), 7);

    EXPECT_TRUE(Life::useOneLife());
    EXPECT_EQ(Life::getExtraLives(), 1);
    EXPECT_EQ(fullLivesText(), "");   // the regenerating ones are untouched
    EXPECT_EQ(Life::getLives(), 6);
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{PlayerInfo, "extralives", "1"}}));
    EXPECT_EQ(lifeEvents, 1);

    // Extra lives still count while the regenerating ones are all spent.
    ASSERT_TRUE(Life::setRenewFullLivesTime(kDeviceNow + 4500, false));
    // 4500 s is five periods of 900 s, so no regenerating life is left and the one extra life is
    // the whole count.
    EXPECT_EQ(Life::getLives(), 1);
    EXPECT_TRUE(Life::useOneLife());
    EXPECT_EQ(Life::getExtraLives(), 0);
    EXPECT_EQ(fullLivesText(), at(kDeviceNow + 4500));
}

TEST_F(LifeModelTest, NoLifeLeftRefusesAndChangesNothing) {
    ASSERT_TRUE(Life::setRenewFullLivesTime(kDeviceNow + 4500, false));
    clearQueue();
    EXPECT_EQ(Life::getLives(), 0);
    // A refusal must leave the wait as it is: one more period on top of 4500 s would owe a sixth
    // life.
    EXPECT_FALSE(Life::useOneLife());
    EXPECT_EQ(fullLivesText(), at(kDeviceNow + 4500));
    EXPECT_TRUE(queued().empty());
    EXPECT_FALSE(syncArmed());
    EXPECT_EQ(lifeEvents, 0);
}

// A given life takes one period off the wait until the wait is over, and the rest are added to the
// extra lives. With 100 s left and two lives, the first brings the wait to 100 - 900 = -800, which
// is full, and the second becomes an extra life, so 5 + 1 = 6. In the last case both the extra
// count and its sum with the five regenerating lives would pass INT_MAX, so both stop there.
TEST_F(LifeModelTest, GivenLivesFillTheWaitThenBecomeExtraLives) {
    const struct {
        const char* name;
        long wait;   // -1: never set
        int extra, count;
        const char* fullAfter;   // offset from now as stored, "" when it stays unset
        int extraAfter, livesAfter;
    } cases[] = {
        {"full after one, one over", 100, 0, 2, "-800", 1, 6},
        {"still waiting", 1000, 0, 1, "100", 0, 4},
        {"never set: all extra", -1, 3, 2, "", 5, 10},
        {"nothing given re-stores the wait", 1000, 0, 0, "1000", 0, 3},
        {"a negative count takes no extra life", 1000, 4, -2, "1000", 4, 7},
        {"the extra count tops out", -1, INT_MAX - 1, 5, "", INT_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The values go into the store as raw texts, past the Life setters. An empty text reads as
        // never set, which is how a wait of -1 is laid down.
        storeText(kFullLivesKey, c.wait < 0 ? "" : at(kDeviceNow + c.wait));
        storeText(kExtraLivesKey, std::to_string(c.extra));
        clearQueue();
        lifeEvents = 0;

        Life::addLife(c.count);
        const std::string full = fullLivesText();
        // The stored time is turned back into an offset from now to match the table. The empty
        // text is caught first because std::stol throws on it.
        EXPECT_EQ(full.empty() ? "" : std::to_string(std::stol(full) - kDeviceNow), c.fullAfter);
        EXPECT_EQ(Life::getExtraLives(), c.extraAfter);
        EXPECT_EQ(Life::getLives(), c.livesAfter);
        // The event comes once per call, also for a count of zero or less.
        EXPECT_EQ(lifeEvents, 1);
        for (const QueuedChange& change : queued()) EXPECT_EQ(change.type, PlayerInfo);
    }
}

TEST_F(LifeModelTest, GivingLivesQueuesBothValues) {
    ASSERT_TRUE(Life::setRenewFullLivesTime(kDeviceNow + 100, false));
    clearQueue();
    Life::addLife(3);
    // The comparison includes the order: the full-lives time is queued before the extra lives. One
    // of the three lives ends the 100 s wait and leaves the time 800 s in the past, and the other
    // two are kept.
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{PlayerInfo, "fulllivestime", at(kDeviceNow - 800)},
                                                   {PlayerInfo, "extralives", "2"}}));
    EXPECT_TRUE(syncArmed());
}

TEST_F(LifeModelTest, InfiniteLivesSpendAndGiveNothingUntilTheyEnd) {
    ASSERT_TRUE(Life::setRenewFullLivesTime(kDeviceNow + 900, false));
    ASSERT_TRUE(Life::setInfiniteLivesTime(kDeviceNow + 3600, false));
    clearQueue();

    // While the window is open, spending succeeds without taking a life and giving back adds none.
    // The stored wait therefore stays as it was, with nothing to queue or announce.
    EXPECT_TRUE(Life::useOneLife());
    Life::renewOneLife();
    EXPECT_EQ(fullLivesText(), at(kDeviceNow + 900));
    EXPECT_EQ(Life::getExtraLives(), 0);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(lifeEvents, 0);

    // Once the window is over a won level gives its life back again.
    deviceNow += 3600;
    // The earlier wait ran out during the hour, so a new one is needed for renewOneLife to have a
    // missing life to give back.
    ASSERT_TRUE(Life::setRenewFullLivesTime(deviceNow + 900, false));
    Life::renewOneLife();
    EXPECT_EQ(fullLivesText(), at(deviceNow));
    EXPECT_EQ(Life::getLives(), 5);
    EXPECT_EQ(lifeEvents, 1);
}

TEST_F(LifeModelTest, FastRefillHalvesThePeriod) {
    ASSERT_TRUE(Life::setFastFullLivesTime(kDeviceNow + 86400, false));
    EXPECT_EQ(Life::getPeriodicTime(), 450);
    // A life spent while the fast refill runs costs the short period, so the time moves on by 450
    // s and not by 900.
    EXPECT_TRUE(Life::useOneLife());
    EXPECT_EQ(fullLivesText(), at(kDeviceNow + 450));
    EXPECT_EQ(Life::getLives(), 4);
    EXPECT_EQ(Life::renewLifeTimeFormat(450), "07:30");

    deviceNow += 86400;
    EXPECT_EQ(Life::getPeriodicTime(), 900);
}

TEST_F(LifeModelTest, ALongWaitUnderFastRefillStillLeavesTheExtraLives) {
    // A wait set under the normal period holds more than five fast periods; the regenerating lives
    // read none, and the extra lives the player owns stay usable.
    ASSERT_TRUE(Life::setFastFullLivesTime(kDeviceNow + 86400, true));
    ASSERT_TRUE(Life::setRenewFullLivesTime(kDeviceNow + 4000, true));
    ASSERT_TRUE(Life::setExtraLives(2, true));
    // 4000 s reaches into a ninth period of 450 s. Five minus nine has to be held at zero, or the
    // negative number would eat up both extra lives in the sum.
    EXPECT_EQ(Life::getLives(), 2);

    EXPECT_TRUE(Life::useOneLife());
    EXPECT_EQ(Life::getExtraLives(), 1);
    EXPECT_EQ(fullLivesText(), at(kDeviceNow + 4000));
    EXPECT_EQ(Life::getLives(), 1);
    EXPECT_TRUE(Life::useOneLife());
    // With the extra lives gone the long wait still owes all five lives, so the third try is
    // refused and raises no third event.
    EXPECT_FALSE(Life::useOneLife());
    EXPECT_EQ(fullLivesText(), at(kDeviceNow + 4000));
    EXPECT_EQ(lifeEvents, 2);
}

TEST_F(LifeModelTest, RenewFullLivesFillsAtOnce) {
    ASSERT_TRUE(Life::setRenewFullLivesTime(kDeviceNow + 2000, false));
    clearQueue();
    Life::renewFullLives();
    // Filling up writes the present moment rather than clearing the key: a wait of zero is full,
    // and the server receives a plain time.
    EXPECT_EQ(fullLivesText(), at(kDeviceNow));
    EXPECT_EQ(Life::getLives(), 5);
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{PlayerInfo, "fulllivestime", at(kDeviceNow)}}));
    EXPECT_EQ(lifeEvents, 1);
}

TEST_F(LifeModelTest, AWaitTooFarAheadIsPulledInAndQueued) {
    storeText(kFullLivesKey, at(kDeviceNow + 6000));   // the clock moved back
    // This getter can also write. Five lives owe at most 5 * 900 = 4500 s, so a wait of 6000 s is
    // cut to that, stored and queued, though no event is raised.
    EXPECT_EQ(Life::getRenewFullLivesTime(), 4500);
    EXPECT_EQ(fullLivesText(), at(kDeviceNow + 4500));
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{PlayerInfo, "fulllivestime", at(kDeviceNow + 4500)}}));
    EXPECT_EQ(Life::getLives(), 0);
    EXPECT_EQ(lifeEvents, 0);
}

TEST_F(LifeModelTest, TheServerClockWinsWhenKnown) {
    // The two clocks are set far apart so that each stored time shows which one was used.
    const long serverNow = kDeviceNow + 123456;
    Server::setServerTime(serverNow);
    EXPECT_EQ(Life::getNowTime(), serverNow);
    EXPECT_TRUE(Life::useOneLife());
    EXPECT_EQ(fullLivesText(), at(serverNow + 900));
    ASSERT_TRUE(Life::setInfiniteLivesTime(kDeviceNow + 3600, false));   // over by the server clock
    // By the device clock the window would still have an hour to run. By the server clock it ended
    // long ago, so the next life spent is a real one and moves the time on to two periods.
    EXPECT_EQ(Life::getLives(), 4);
    EXPECT_TRUE(Life::useOneLife());
    EXPECT_EQ(fullLivesText(), at(serverNow + 1800));

    // Without it the device clock serves every rule: here the infinite lives still run.
    Server::setServerTime(0);
    EXPECT_EQ(Life::getNowTime(), kDeviceNow);
    lifeEvents = 0;
    EXPECT_TRUE(Life::useOneLife());
    EXPECT_EQ(lifeEvents, 0);
}

// The true in these setters marks a value that came from the server. It is stored and readable at
// once, but queueing it would send the server its own value back.
TEST_F(LifeModelTest, ServerValuesAreStoredWithoutQueueOrEvent) {
    EXPECT_TRUE(Life::setRenewFullLivesTime(kDeviceNow + 900, true));
    EXPECT_TRUE(Life::setExtraLives(3, true));
    EXPECT_TRUE(Life::setInfiniteLivesTime(kDeviceNow + 60, true));
    EXPECT_TRUE(Life::setFastFullLivesTime(kDeviceNow + 60, true));
    // This getter gives the seconds left, while the getters of the two windows below give the
    // absolute end time.
    EXPECT_EQ(Life::getRenewFullLivesTime(), 900);
    EXPECT_EQ(Life::getExtraLives(), 3);
    EXPECT_EQ(Life::getInfiniteLivesTime(), kDeviceNow + 60);
    EXPECT_EQ(Life::getFastFullLivesTime(), kDeviceNow + 60);
    EXPECT_TRUE(queued().empty());
    EXPECT_FALSE(syncArmed());
    EXPECT_EQ(lifeEvents, 0);
    // A window set by the server is no purchase made here, so neither flag goes up.
    EXPECT_FALSE(Life::justPurchasedInfinite());
    EXPECT_FALSE(Life::justPurchasedFastFull());
}

TEST_F(LifeModelTest, PurchaseFlagsAreTrueOnceAfterALocalWrite) {
    ASSERT_TRUE(Life::setInfiniteLivesTime(kDeviceNow + 3600, false));
    EXPECT_TRUE(Life::justPurchasedInfinite());
    // The first read lowered the flag, so a caller that needs the answer twice has to keep it.
    EXPECT_FALSE(Life::justPurchasedInfinite());
    EXPECT_FALSE(Life::justPurchasedFastFull());

    ASSERT_TRUE(Life::setFastFullLivesTime(kDeviceNow + 86400, false));
    EXPECT_TRUE(Life::justPurchasedFastFull());
    EXPECT_FALSE(Life::justPurchasedFastFull());
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{PlayerInfo, "infinitetime", at(kDeviceNow + 3600)},
                                                   {PlayerInfo, "fastfulltime", at(kDeviceNow + 86400)}}));
}

TEST_F(LifeModelTest, StoredTextsThatAreNoNumberReadAsUnset) {
    // The whole text has to be a number: digits with letters behind them or a blank in front are
    // refused too. The last text has twenty digits, more than a 64-bit integer can hold.
    const char* const damaged[] = {"abc", "12ab", " 5", "", "99999999999999999999"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        storeText(kFullLivesKey, text);
        storeText(kExtraLivesKey, text);
        storeText(kInfiniteKey, text);
        storeText(kFastFullKey, text);
        EXPECT_EQ(Life::getRenewFullLivesTime(), -1);
        EXPECT_EQ(Life::getExtraLives(), 0);
        EXPECT_EQ(Life::getInfiniteLivesTime(), 0);
        EXPECT_EQ(Life::getFastFullLivesTime(), 0);
        EXPECT_EQ(Life::getLives(), 5);
    }
    // A negative count of extra lives is none, not a debt on the regenerating ones.
    storeText(kExtraLivesKey, "-3");
    EXPECT_EQ(Life::getExtraLives(), 0);
    EXPECT_EQ(Life::getLives(), 5);
    // A full-lives time far in the past is simply full.
    storeText(kFullLivesKey, "-9223372036854775807");
    // The stored number is next to the lowest 64-bit value, and taking the present time from it
    // would leave the range. The test therefore asks for a wait of zero or less and not for an
    // exact one.
    EXPECT_LE(Life::getRenewFullLivesTime(), 0);
    EXPECT_EQ(Life::getLives(), 5);
}

// The hook stays in place until an empty one replaces it, so each call with true in the test below
// is followed by one with false.
void failStoreWrites(bool fail) {
    if (fail)
        engine::setAtomicWriteFaultHook([](engine::AtomicWriteStep step) { return step != engine::AtomicWriteStep::RENAME; });
    else
        engine::setAtomicWriteFaultHook({});
}

TEST_F(LifeModelTest, FailedStoreWritesSpendNothing) {
    // The two rounds reach different writes: with 2 extra lives the spending goes to the extra
    // count, with 0 to the full-lives time. The count is set while writes still work, and the
    // fault comes after it.
    for (int extra : {2, 0}) {   // an extra life, then a regenerating one
        SCOPED_TRACE(extra);
        ASSERT_TRUE(Life::setExtraLives(extra, false));
        clearQueue();
        failStoreWrites(true);
        EXPECT_FALSE(Life::useOneLife());
        // The values read back must be the old ones even without a restart, so a failed write may
        // not leave the new number in memory.
        EXPECT_EQ(Life::getExtraLives(), extra);
        EXPECT_EQ(fullLivesText(), "");
        EXPECT_EQ(Life::getLives(), 5 + extra);
        failStoreWrites(false);
    }

    failStoreWrites(true);
    EXPECT_FALSE(Life::setInfiniteLivesTime(kDeviceNow + 3600, false));
    // The flag goes up after a window has been stored, so a purchase that failed is not reported
    // as one.
    EXPECT_FALSE(Life::justPurchasedInfinite());
    EXPECT_EQ(Life::getInfiniteLivesTime(), 0);
    failStoreWrites(false);

    // Forgetting the stores makes the next reads come from what was really written, which must not
    // hold a trace of the failed changes.
    restart();
    EXPECT_EQ(Life::getLives(), 5);
    EXPECT_EQ(Life::getInfiniteLivesTime(), 0);
    EXPECT_TRUE(queued().empty());
    EXPECT_FALSE(syncArmed());
    // The setters raise no event themselves; the spending would have, had it succeeded.
    EXPECT_EQ(lifeEvents, 0);
}

}  // namespace
