// Item counts: start values, reading what the store holds, changes with their queue entries,
// events and spending side effects, refusals that leave everything as it was, rewards and the
// server's overwrite.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "engine/io/AtomicFile.h"
#include "model/Props.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/model_props/PropsFixture.h"

namespace {

using PropsCountsTest = PropsFixture;

// Written out here instead of being taken from Props::getTheKey, so a changed key makes the event
// checks fail.
const std::string kCoinKey = "DDBC7A67-E92B-4253-A41F-8E88F57AF8A0";
const std::string kDiamondKey = "DA87B5F1-753D-4CFB-A33B-0FD222C20FE5";
const std::string kNetKey = "AA4A307B-2A9A-4ECF-B7DA-A1BCD88AF732";

// The same start values are expected from an empty store, right after a reset, and after a restart
// that follows the reset.
TEST_F(PropsCountsTest, FreshStoreAndResetGiveTheStartValues) {
    auto expectStartValues = [] {
        EXPECT_EQ(Props::numOfProps(Coin), 5000);
        EXPECT_EQ(Props::numOfProps(Diamond), 50);
        for (PropsType kind : {Light, Harvest, Food, Power1, Power5, Anchor, Reset, Double, Defibrillator, Weeder})
            EXPECT_EQ(Props::numOfProps(kind), 0) << kind;
    };
    expectStartValues();

    ASSERT_TRUE(Props::changeNumOfProps(Coin, 7, false));
    // Takes exactly the 50 diamonds of the start, to leave a stored 0.
    ASSERT_TRUE(Props::changeNumOfProps(Diamond, -50, false));
    ASSERT_TRUE(Props::changeNumOfProps(Hammer, 3, false));
    restart();
    EXPECT_EQ(Props::numOfProps(Coin), 5007);   // the store survives a restart
    EXPECT_EQ(Props::numOfProps(Diamond), 0);   // a stored 0 is not the start value

    EXPECT_TRUE(Props::resetAllProps());
    expectStartValues();
    // Shows that the reset reached the store and not just the counts in memory.
    restart();
    expectStartValues();
}

// Leading spaces and a sign are accepted and reading stops at the first other character, so "8 9"
// gives 8 and "0x10" gives 0. A number past the 32-bit range gives 0 and is not cut to the largest
// value.
TEST_F(PropsCountsTest, StoredTextsReadAsTheirLeadingNumber) {
    const struct {
        const char* text;
        int count;
    } cases[] = {
        {"120", 120},   {"  42", 42},  {"+7", 7},      {"-3", -3},  {"15abc", 15}, {"8 9", 8},
        {"abc", 0},     {" ", 0},      {"-", 0},       {"0x10", 0}, {"2147483647", INT_MAX},
        {"2147483648", 0},             {"99999999999999999999", 0},
    };
    for (const auto& c : cases) {
        storeText(Coin, c.text);
        EXPECT_EQ(Props::numOfProps(Coin), c.count) << '"' << c.text << '"';
    }
}

TEST_F(PropsCountsTest, ChangeStoresQueuesAndAnnounces) {
    // The last argument tells whether the change should also start a synchronisation; this one
    // does not ask for it, the next one does.
    EXPECT_TRUE(Props::changeNumOfProps(Coin, 300, false));
    EXPECT_TRUE(Props::changeNumOfProps(Net, 2, true));
    EXPECT_EQ(Props::numOfProps(Coin), 5300);
    EXPECT_EQ(Props::numOfProps(Net), 2);
    // The queue holds new totals, not differences: 5000 + 300 = 5300.
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{PropsNum, "1", "5300"}, {PropsNum, "15", "2"}}));
    EXPECT_EQ(events, (std::vector<std::string>{kCoinKey, kNetKey}));
    EXPECT_TRUE(syncArmed());

    // A later change of the same kind replaces its queued change; a delta of 0 still counts as one.
    events.clear();
    EXPECT_TRUE(Props::changeNumOfProps(Coin, 0, false));
    // Spending down to exactly 0 is allowed; one more would be refused.
    EXPECT_TRUE(Props::changeNumOfProps(Coin, -5300, false));
    EXPECT_EQ(Props::numOfProps(Coin), 0);
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{PropsNum, "1", "0"}, {PropsNum, "15", "2"}}));
    // The queue keeps a single entry for the coins, but the listeners hear of both changes.
    EXPECT_EQ(events, (std::vector<std::string>{kCoinKey, kCoinKey}));
}

TEST_F(PropsCountsTest, RefusedChangesLeaveCountQueueAndListenersAlone) {
    listBoosterTaskToday();
    ASSERT_TRUE(Props::changeNumOfProps(Power1, 1, false));
    // Close enough to 2147483647 that adding 100 would pass it.
    storeText(Light, "2147483600");
    // The preparing change has left its own entry and event, which would hide what the refused
    // calls do.
    Sync::getInstance()->infos.clear();
    events.clear();
    const unsigned spentBefore = Server::getUsedDiamonds();

    // The refused calls ask for synchronisation, so the check below that none is armed has a
    // meaning.
    EXPECT_FALSE(Props::changeNumOfProps(Power1, -2, true));     // one more than held
    EXPECT_FALSE(Props::changeNumOfProps(Diamond, -51, true));
    EXPECT_FALSE(Props::changeNumOfProps(Net, -1, true));         // none held
    EXPECT_FALSE(Props::changeNumOfProps(Light, 100, true));      // past the 32-bit range
    EXPECT_FALSE(Props::changeNumOfProps(None, 5, true));         // names no item

    EXPECT_EQ(Props::numOfProps(Power1), 1);
    EXPECT_EQ(Props::numOfProps(Diamond), 50);
    EXPECT_EQ(Props::numOfProps(Light), 2147483600);
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(syncArmed());
    // A refused charge must count neither as diamonds spent nor as a booster used.
    EXPECT_EQ(Server::getUsedDiamonds(), spentBefore);
    EXPECT_EQ(boosterUses(), (BoosterUses{0, 0}));
}

TEST_F(PropsCountsTest, FailedStoreWriteChangesNothingElse) {
    Sync::getInstance()->infos.clear();
    // Returning false at the rename step makes the write fail before the new file takes the place
    // of the old one.
    engine::setAtomicWriteFaultHook([](engine::AtomicWriteStep step) { return step != engine::AtomicWriteStep::RENAME; });
    // Covers an item whose count starts at 0 and one with a start value of its own.
    EXPECT_FALSE(Props::changeNumOfProps(Anchor, 1, true));
    EXPECT_FALSE(Props::changeNumOfProps(Coin, 10, true));
    // The hook is global, so it is lifted as soon as the two calls are over.
    engine::setAtomicWriteFaultHook({});

    EXPECT_EQ(Props::numOfProps(Coin), 5000);
    EXPECT_EQ(Props::numOfProps(Anchor), 0);
    // The first reads show the counts in memory; after the restart the same counts must come from
    // the store.
    restart();
    EXPECT_EQ(Props::numOfProps(Coin), 5000);
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(syncArmed());
}

TEST_F(PropsCountsTest, SpendingSideEffects) {
    listBoosterTaskToday();
    const unsigned spentBefore = Server::getUsedDiamonds();
    ASSERT_TRUE(Props::changeNumOfProps(Diamond, -45, false));
    // Spending adds its amount to the diamonds used: 45 more, although the change is -45.
    EXPECT_EQ(Server::getUsedDiamonds(), spentBefore + 45);
    EXPECT_EQ(boosterUses(), (BoosterUses{0, 0}));   // diamonds are no booster

    // Gaining or spending below the boosters counts nothing.
    ASSERT_TRUE(Props::changeNumOfProps(Net, 3, false));
    ASSERT_TRUE(Props::changeNumOfProps(Reset, 3, false));
    ASSERT_TRUE(Props::changeNumOfProps(Weeder, 3, false));
    ASSERT_TRUE(Props::changeNumOfProps(Power3, 3, false));
    // Power3 is spent here, yet it does not count as a booster use; nor do the coins below.
    ASSERT_TRUE(Props::changeNumOfProps(Power3, -1, false));
    ASSERT_TRUE(Props::changeNumOfProps(Coin, -100, false));
    EXPECT_EQ(boosterUses(), (BoosterUses{0, 0}));
    EXPECT_EQ(Server::getUsedDiamonds(), spentBefore + 45);

    // One use per spending call, whatever the amount, in-level and pre-level boosters alike.
    ASSERT_TRUE(Props::changeNumOfProps(Net, -1, false));
    EXPECT_EQ(boosterUses(), (BoosterUses{1, 1}));
    // Two resets and then three weeders are spent in one call each, so the first counter goes from
    // 1 to 3, not to 6.
    ASSERT_TRUE(Props::changeNumOfProps(Reset, -2, false));
    ASSERT_TRUE(Props::changeNumOfProps(Weeder, -3, false));
    EXPECT_EQ(boosterUses(), (BoosterUses{3, 1}));   // the daily task stops at its one use
}

TEST_F(PropsCountsTest, FragmentsGoToTheRoles) {
    // Fragments take another way through the same function: they are added to the roles, with a
    // queue entry of the roles' own type and no item event.
    EXPECT_TRUE(Props::changeNumOfProps(Fragment, 10, true));
    EXPECT_EQ(fragmentsHeld(), 10);
    // Unlike other items, fragments refuse a change of 0, and they cannot be taken away here.
    EXPECT_FALSE(Props::changeNumOfProps(Fragment, 0, true));
    EXPECT_FALSE(Props::changeNumOfProps(Fragment, -3, true));
    EXPECT_EQ(fragmentsHeld(), 10);
    for (const QueuedChange& change : queued()) EXPECT_EQ(change.type, RoleFragment);   // no item count
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(syncArmed());   // the roles are not asked to synchronise
    // The empty key fits this: fragments have no item count of their own to store.
    EXPECT_EQ(Props::getTheKey(Fragment), "");
}

TEST_F(PropsCountsTest, RewardStartsOneSynchronisationWithItsLastEntry) {
    // std::map sorts by kind, so the coins are granted before the diamonds whatever order is
    // written here. The events below show that order, and the last entry is the one that starts
    // the synchronisation.
    Props::changeNumOfProps(std::map<PropsType, unsigned>{{Diamond, 30}, {Coin, 300}});
    EXPECT_EQ(Props::numOfProps(Coin), 5300);
    EXPECT_EQ(Props::numOfProps(Diamond), 80);
    EXPECT_EQ(queued(), (std::vector<QueuedChange>{{PropsNum, "1", "5300"}, {PropsNum, "2", "80"}}));
    EXPECT_EQ(events, (std::vector<std::string>{kCoinKey, kDiamondKey}));
    EXPECT_TRUE(syncArmed());
}

TEST_F(PropsCountsTest, RewardEndingInFragmentsStartsNoSynchronisation) {
    Props::changeNumOfProps(std::map<PropsType, unsigned>{{Coin, 300}, {Fragment, 10}});
    EXPECT_EQ(Props::numOfProps(Coin), 5300);
    EXPECT_EQ(fragmentsHeld(), 10);
    // Looks at the first entry alone, because the fragments add changes of the roles after it.
    EXPECT_EQ(queued().front(), (QueuedChange{PropsNum, "1", "5300"}));
    // The fragments come last and start nothing, and the coins before them do not take over that
    // part.
    EXPECT_FALSE(syncArmed());
}

TEST_F(PropsCountsTest, RewardCountBeyondTheSignedRangeIsNoCharge) {
    // Left out as the last entry, it leaves the synchronisation to the last entry granted.
    Props::changeNumOfProps(std::map<PropsType, unsigned>{{Harvest, 5}, {Food, 2147483648u}});
    // 2147483648 is one more than a signed 32-bit count can hold; turned into one it would become
    // negative and the reward would take items away.
    EXPECT_EQ(Props::numOfProps(Harvest), 5);
    EXPECT_EQ(Props::numOfProps(Food), 0);
    EXPECT_TRUE(syncArmed());

    // As a signed 32-bit number 4294967000 would be -296, and the reward would leave 4704 coins.
    // The entry is left out instead, and the light after it is still granted.
    Props::changeNumOfProps(std::map<PropsType, unsigned>{{Coin, 4294967000u}, {Light, 5}});
    EXPECT_EQ(Props::numOfProps(Coin), 5000);
    EXPECT_EQ(Props::numOfProps(Light), 5);
}

TEST_F(PropsCountsTest, ServerCountsAreStoredAndAnnouncedButNotQueued) {
    // Replaces the count outright and does not add to the 5000.
    Props::setNum(Coin, 1234);
    Props::setNum(Sonar, 0);
    EXPECT_EQ(Props::numOfProps(Coin), 1234);
    EXPECT_EQ(Props::numOfProps(Sonar), 0);
    // The 0 for an item that had none is announced as well, so listeners hear of both overwrites.
    EXPECT_EQ(events, (std::vector<std::string>{kCoinKey, Props::getTheKey(Sonar)}));
    // The counts came from the server, so they are not queued to be sent back to it.
    EXPECT_TRUE(queued().empty());
    EXPECT_FALSE(syncArmed());
}

}  // namespace
