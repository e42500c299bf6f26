// The role model: player level and experience, the role in play, upgrades and fragments, what
// each change stores, queues, announces and reports, and how the store is read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/LocalLanguage.h"
#include "common/RandomDevice.h"
#include "engine/io/AtomicFile.h"
#include "engine/scene/Node.h"
#include "model/Props.h"
#include "server/SyncInfo.h"
#include "tests/model_role/RoleFixture.h"

namespace {

// Keys inside the "Role" store. Tests use them with stored() and storeText() to see or set the
// saved text directly, apart from what the model's getters answer.
const char* const kLevelKey = "FEBFAB44-4F37-436C-BA0E-B62B6E120A74";
const char* const kExpKey = "E2A1A4D7-A59D-4294-A873-F8285595E338";
const char* const kNowRoleKey = "BC4C717C-D601-4880-9B29-576A9F539C8E";
const char* const kTargetLevelKey = "EBDC1A45-3245-48D9-9C08-2BC98000C898";
const char* const kScoreLevelKey = "DE28AFE2-EDF3-48DD-9C01-01636EFE5E6E";
const char* const kTimeLevelKey = "E7C86B37-6290-45BB-8046-7FE0A6D7F633";
const char* const kTargetFragmentKey = "EAB1CBC7-07E8-4C97-BDB9-3104953EB1B9";
const char* const kScoreFragmentKey = "E8E7538B-EE5D-4651-AFE4-1BF9990DF8F7";
const char* const kBossFragmentKey = "A3ADEE8F-DD14-48EA-BA84-AEE73CAFCDEE";
const char* const kMoveFragmentKey = "C8E09B8C-E518-4421-8876-57600B8A4578";
const char* const kTimeFragmentKey = "B618CFC2-615D-4890-9B3A-8AD64E70AEF7";

using RoleModelTest = RoleFixture;

// The counts come in the order of kUpgradableRoles, so two results can be compared index by index.
// ScoreRole is the second entry.
std::vector<int> fragmentsOfAllRoles() {
    std::vector<int> counts;
    for (RoleType r : kUpgradableRoles) counts.push_back(Role::getInstance()->getRoleFragment(r));
    return counts;
}

// Covers the answers for an empty store, including those for a role number outside the known
// range, which reads as level 0.
TEST_F(RoleModelTest, NewPlayerStartsAtLevelOneWithOnlyTheDefaultRole) {
    EXPECT_EQ(role()->getLevel(), 1);
    EXPECT_EQ(role()->getNowExp(), 0);
    EXPECT_EQ(role()->getUpgradeExp(), 500);
    EXPECT_EQ(role()->getNowRoleType(), DefaultRole);
    EXPECT_EQ(role()->getRoleLevel(DefaultRole), 1u);
    EXPECT_EQ(role()->getRoleFragment(DefaultRole), 0);
    EXPECT_EQ(role()->getRoleGrade(DefaultRole), 0);
    for (RoleType r : kUpgradableRoles) {
        EXPECT_EQ(role()->getRoleLevel(r), 0u) << r;
        EXPECT_EQ(role()->getRoleFragment(r), 0) << r;
    }
    EXPECT_EQ(role()->getRoleLevel(RoleType(7)), 0u);
    // The getters above asked for every role, yet both maps are still empty: reading a missing
    // role must not insert an entry.
    EXPECT_TRUE(role()->roleLevels.empty());
    EXPECT_TRUE(role()->roleFragments.empty());
    EXPECT_TRUE(role()->unlockRoleNeed(DefaultRole).empty());
    EXPECT_TRUE(role()->upgradeRoleNeed(DefaultRole).empty());
}

// The need grows with the level: 500 at level 1, 700 at level 2, 900 at level 3. Adding 2000 pays
// 500 and leaves 1500 at level 2, although 1500 would already cover the next 700. The following
// call pays that and leaves 800 at level 3.
TEST_F(RoleModelTest, ExperienceGivesAtMostOneLevelPerCall) {
    role()->addExp(2000);
    EXPECT_EQ(role()->getLevel(), 2);
    EXPECT_EQ(role()->getNowExp(), 1500);
    EXPECT_EQ(levelsReached, std::vector<int>{2});
    // The level is queued before the experience, and the experience queued is what remains after
    // paying for the level.
    EXPECT_EQ(queued(), (std::vector<RoleChange>{{PlayerLevel, "lv", "2"}, {PlayerLevel, "exp", "1500"}}));
    EXPECT_TRUE(syncArmed());

    role()->addExp(0);   // the waiting surplus makes the next level
    EXPECT_EQ(role()->getLevel(), 3);
    EXPECT_EQ(role()->getNowExp(), 800);
    EXPECT_EQ(role()->getUpgradeExp(), 900);
    EXPECT_EQ(levelsReached, (std::vector<int>{2, 3}));

    restart();
    EXPECT_EQ(role()->getLevel(), 3);
    EXPECT_EQ(role()->getNowExp(), 800);
    EXPECT_EQ(stored(kLevelKey), "3");
    EXPECT_EQ(stored(kExpKey), "800");
}

// Checks one below the need, the need itself and 100 above it. A level change is queued only when
// the level rises, while the experience is queued in each case.
TEST_F(RoleModelTest, ExperienceBelowTheNeedOnlyStoresAndQueuesIt) {
    struct Case {
        unsigned amount;
        int level, exp;
    };
    // From level 1 with nothing: exactly the need levels up with nothing left.
    const Case cases[] = {{499, 1, 499}, {500, 2, 0}, {600, 2, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // The first restart drops what the previous case left in memory. The second, after the
        // texts are written, makes the model read level 1 and experience 0 from the store.
        restart();
        storeText(kLevelKey, "1");
        storeText(kExpKey, "0");
        restart();
        clearQueue();
        levelsReached.clear();
        role()->addExp(c.amount);
        EXPECT_EQ(role()->getLevel(), c.level);
        EXPECT_EQ(role()->getNowExp(), c.exp);
        std::vector<RoleChange> expected;
        if (c.level == 2) expected.push_back({PlayerLevel, "lv", "2"});
        expected.push_back({PlayerLevel, "exp", std::to_string(c.exp)});
        EXPECT_EQ(queued(), expected);
        EXPECT_EQ(levelsReached.size(), c.level == 2 ? 1u : 0u);
    }
    // Experience and player levels do not raise "RoleInfoChange"; listeners to that event hear
    // nothing of a new level.
    EXPECT_EQ(roleEvents, 0);
}

// An amount of 4000000000 does not fit a signed 32-bit count, so the sum is capped at INT32_MAX
// before the need is taken off. The first call leaves INT32_MAX - 500 at level 2; the second is
// capped again and leaves INT32_MAX - 700 at level 3.
TEST_F(RoleModelTest, HugeExperienceStopsAtTheLargestCount) {
    role()->addExp(4000000000u);
    role()->addExp(4000000000u);
    EXPECT_EQ(role()->getLevel(), 3);
    EXPECT_GT(role()->getNowExp(), 0);
    EXPECT_EQ(role()->getNowExp(), INT32_MAX - 700);

    storeText(kLevelKey, std::to_string(INT32_MAX));   // far beyond any real player
    restart();
    // At the largest level the need is capped as well. The capped experience just equals it, so
    // paying leaves 0, while the level stays at INT32_MAX instead of wrapping to a negative
    // number.
    EXPECT_EQ(role()->getUpgradeExp(), INT32_MAX);
    role()->addExp(4000000000u);
    EXPECT_EQ(role()->getLevel(), INT32_MAX);
    EXPECT_EQ(role()->getNowExp(), 0);
}

// A role counts as owned from level 1 on. Refused choices store nothing and raise no event.
TEST_F(RoleModelTest, OnlyAnOwnedRoleGoesIntoPlay) {
    role()->changeNowRoleType(ScoreRole);   // locked
    role()->changeNowRoleType(RoleType(9));
    EXPECT_EQ(role()->getNowRoleType(), DefaultRole);
    EXPECT_EQ(roleEvents, 0);
    EXPECT_EQ(stored(kNowRoleKey), "");

    role()->upgradeRole(ScoreRole);
    // The unlock has raised an event and queued a change of its own; both are cleared so that the
    // checks below see only the change of role.
    roleEvents = 0;
    clearQueue();
    role()->changeNowRoleType(ScoreRole);
    EXPECT_EQ(role()->getNowRoleType(), ScoreRole);
    EXPECT_EQ(roleEvents, 1);
    EXPECT_TRUE(queued().empty());   // the choice stays on the device
    restart();
    EXPECT_EQ(role()->getNowRoleType(), ScoreRole);

    // A reload that locks the role in play leaves the default role playing.
    role()->roleLevels[ScoreRole].setValue(0);
    // The fallback happens on reading: ScoreRole was stored as the choice, and only its level was
    // changed here. The score factor of 1.0 shows that property() falls back too, since player
    // level 1 and the default role add nothing.
    EXPECT_EQ(role()->getNowRoleType(), DefaultRole);
    float score = 0;
    role()->property(nullptr, &score, nullptr, nullptr, nullptr);
    EXPECT_FLOAT_EQ(score, 1.0f);

    role()->changeNowRoleType(DefaultRole);
    EXPECT_EQ(role()->getNowRoleType(), DefaultRole);
    EXPECT_EQ(stored(kNowRoleKey), "1");
}

// upgradeRole neither checks nor takes the cost: it succeeds here with no fragments held. Whoever
// calls it has to handle payment.
TEST_F(RoleModelTest, UpgradeUnlocksRaisesStoresQueuesAndCounts) {
    role()->upgradeRole(TargetRole);
    EXPECT_EQ(role()->getRoleLevel(TargetRole), 1u);
    EXPECT_EQ(roleEvents, 1);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(unlockedCounts, std::vector<int>{1});
    EXPECT_EQ(queued(), (std::vector<RoleChange>{{RoleLevel, "2", "1"}}));
    EXPECT_TRUE(syncArmed());

    role()->upgradeRole(TargetRole);
    role()->upgradeRole(TimeRole);
    EXPECT_EQ(role()->getRoleLevel(TargetRole), 2u);
    // The number of unlocked roles is reported after each upgrade, not only after an unlock.
    // Raising TargetRole to level 2 therefore reports 1 a second time, and unlocking TimeRole then
    // reports 2.
    EXPECT_EQ(unlockedCounts, (std::vector<int>{1, 1, 2}));
    // The queue holds one entry for each type and key, with the newest value: level 2 of
    // TargetRole has replaced level 1. The key is the role's number as text.
    EXPECT_EQ(queued(), (std::vector<RoleChange>{{RoleLevel, "2", "2"}, {RoleLevel, "6", "1"}}));

    restart();
    EXPECT_EQ(stored(kTargetLevelKey), "2");
    EXPECT_EQ(stored(kTimeLevelKey), "1");
    EXPECT_EQ(role()->getRoleLevel(TargetRole), 2u);
    EXPECT_EQ(role()->getRoleLevel(TimeRole), 1u);
    EXPECT_EQ(role()->getRoleLevel(ScoreRole), 0u);
}

// The default role stays at its fixed level 1 and cannot be raised. Numbers outside the known
// roles must leave no entry in the map, report nothing and queue nothing.
TEST_F(RoleModelTest, UpgradeOfDefaultOrUnknownRoleDoesNothing) {
    for (int r : {0, 1, 7, -3}) role()->upgradeRole(RoleType(r));
    EXPECT_EQ(role()->getRoleLevel(DefaultRole), 1u);
    EXPECT_TRUE(role()->roleLevels.empty());
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(roleEvents, 0);
    EXPECT_EQ(upgrades, 0);
    EXPECT_TRUE(unlockedCounts.empty());
}

TEST_F(RoleModelTest, CostsAndGradeFollowTheRoleLevel) {
    EXPECT_EQ(role()->unlockRoleNeed(MoveRole), (RoleCost{{Fragment, 400}}));
    // Four upgrades bring MoveRole from locked to level 4, the first level of grade 1, where coins
    // join the fragments in the cost.
    for (int i = 0; i < 4; ++i) role()->upgradeRole(MoveRole);
    EXPECT_EQ(role()->getRoleGrade(MoveRole), 1);
    EXPECT_EQ(role()->upgradeRoleNeed(MoveRole), (RoleCost{{Coin, 10000}, {Fragment, 300}}));
    // BossRole is still locked here; its upgrade cost is answered for level 0 all the same.
    EXPECT_EQ(role()->upgradeRoleNeed(BossRole), (RoleCost{{Fragment, 100}}));
}

// DefaultRole as the target means a spread over the five upgradable roles, so the default role
// itself gains nothing.
TEST_F(RoleModelTest, SpreadGainGivesEachRoleItsShareAndSyncsOnlyOnTheLast) {
    // A constant source fixes which roles get the extra fragments. The checks below do not depend
    // on which ones they are.
    RandomDevice::setSource([] { return 12345u; });
    ASSERT_TRUE(role()->addRoleFragment(7, DefaultRole, true));
    std::vector<int> counts = fragmentsOfAllRoles();
    // Seven over five roles is one each with two left over, so two roles hold 2 and three hold 1.
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 2), 2);
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 1), 3);
    EXPECT_EQ(role()->getRoleFragment(DefaultRole), 0);
    EXPECT_EQ(roleEvents, 0);
    disarmSync();
    clearQueue();

    // With fewer fragments than roles, three different roles gain one each and the other two are
    // left alone, so exactly three changes are queued.
    ASSERT_TRUE(role()->addRoleFragment(3, DefaultRole, false));
    EXPECT_FALSE(syncArmed());
    const std::vector<RoleChange> changes = queued();
    ASSERT_EQ(changes.size(), 3u);
    int previousRole = 0;
    for (const RoleChange& change : changes) {
        EXPECT_EQ(change.type, RoleFragment);
        const int r = std::stoi(change.key);
        EXPECT_GT(r, previousRole);   // increasing role order
        previousRole = r;
        // What is queued is the new total of the role, not the amount gained.
        EXPECT_EQ(change.value, std::to_string(role()->getRoleFragment(RoleType(r))));
    }
    const std::vector<int> after = fragmentsOfAllRoles();
    int gained = 0;
    for (size_t i = 0; i < after.size(); ++i) gained += after[i] - counts[i];
    EXPECT_EQ(gained, 3);

    clearQueue();
    ASSERT_TRUE(role()->addRoleFragment(3, DefaultRole, true));
    EXPECT_TRUE(syncArmed());   // the last of the three asked for it

    // The totals must survive a restart, which shows that each role's share was written to the
    // store.
    const std::vector<int> held = fragmentsOfAllRoles();
    restart();
    EXPECT_EQ(fragmentsOfAllRoles(), held);
}

// A spread of 0 has no shares to hand out, so no role is touched. The request to synchronise rides
// on the last share and is lost with it, yet the call reports success.
TEST_F(RoleModelTest, SpreadOfNothingChangesNothingAndSucceeds) {
    EXPECT_TRUE(role()->addRoleFragment(0, DefaultRole, true));
    EXPECT_TRUE(role()->roleFragments.empty());
    EXPECT_TRUE(queued().empty());
    EXPECT_FALSE(syncArmed());
}

TEST_F(RoleModelTest, OneRoleGainsAndPaysWithANegatedAmount) {
    ASSERT_TRUE(role()->addRoleFragment(250, BossRole, true));
    EXPECT_TRUE(syncArmed());
    // The parameter is unsigned, so a payment is passed as a wrapped negative: -200 arrives as
    // 4294967096 and is taken as -200 again. The count goes from 250 to 50, and the single queue
    // entry for this role carries the final 50.
    ASSERT_TRUE(role()->addRoleFragment(static_cast<unsigned>(-200), BossRole, false));
    EXPECT_EQ(role()->getRoleFragment(BossRole), 50);
    EXPECT_EQ(queued(), (std::vector<RoleChange>{{RoleFragment, "4", "50"}}));
    restart();
    EXPECT_EQ(stored(kBossFragmentKey), "50");
    EXPECT_EQ(role()->getRoleFragment(BossRole), 50);
}

// A refusal must come before any side effect: memory, store, queue and synchronisation are all
// checked afterwards.
TEST_F(RoleModelTest, RefusedFragmentChangesLeaveEverythingAsItWas) {
    ASSERT_TRUE(role()->addRoleFragment(30, ScoreRole, false));
    clearQueue();
    struct Case {
        unsigned amount;
        RoleType role;
    };
    // ScoreRole holds 30, so the first case would end at -1 and the second at 30 above INT32_MAX.
    const Case cases[] = {
        {static_cast<unsigned>(-31), ScoreRole},   // would go negative
        {static_cast<unsigned>(INT32_MAX), ScoreRole},   // beyond 32 bits
        {static_cast<unsigned>(-5), DefaultRole},   // a negative spread
        {5, RoleType(0)},
        {5, RoleType(7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " to " << c.role);
        // Synchronisation is asked for each time, so finding it unarmed below shows that a refused
        // change does not reach that step.
        EXPECT_FALSE(role()->addRoleFragment(c.amount, c.role, true));
    }
    EXPECT_EQ(fragmentsOfAllRoles(), (std::vector<int>{0, 30, 0, 0, 0}));
    // Only ScoreRole has an entry; the refused role numbers 0 and 7 have not added one.
    EXPECT_EQ(role()->roleFragments.size(), 1u);
    EXPECT_TRUE(queued().empty());
    EXPECT_FALSE(syncArmed());
    restart();
    EXPECT_EQ(stored(kScoreFragmentKey), "30");
}

// A failed write is reported but not undone in memory. The first 10 stay counted, so the next
// successful call stores 20.
TEST_F(RoleModelTest, FailedStoreWriteIsReported) {
    // Returning false for the RENAME step makes the write fail there; the other steps go on. The
    // hook is cleared before the second call, which has to succeed.
    engine::setAtomicWriteFaultHook([](engine::AtomicWriteStep step) { return step != engine::AtomicWriteStep::RENAME; });
    EXPECT_FALSE(role()->addRoleFragment(10, MoveRole, false));
    engine::setAtomicWriteFaultHook({});
    EXPECT_TRUE(role()->addRoleFragment(10, MoveRole, false));
    EXPECT_EQ(stored(kMoveFragmentKey), "20");
}

// The tip appears on a fragment gain once the whole cost is covered. A locked role is measured
// against its unlock cost, so 199 of 200 fragments stay silent and the next one shows the text.
TEST_F(RoleModelTest, TipShowsWhenTheHeldFragmentsAndCurrencyCoverTheCost) {
    ASSERT_TRUE(role()->addRoleFragment(199, TargetRole, false));
    EXPECT_EQ(tipText(), "");
    ASSERT_TRUE(role()->addRoleFragment(1, TargetRole, false));
    EXPECT_EQ(tipText(), "Collector can be unlocked now!");

    // Level 11 needs 5000 coins besides 150 fragments: the start coins just cover it.
    for (int i = 0; i < 11; ++i) role()->upgradeRole(ScoreRole);
    // Lets the first notice leave the screen, so that the next text can only come from the next
    // gain.
    advance(3);
    ASSERT_EQ(tipText(), "");
    ASSERT_TRUE(role()->addRoleFragment(150, ScoreRole, false));
    EXPECT_EQ(tipText(), "Scorer can be upgraded now!");
    advance(3);
    // One coin less leaves 4999 of the 5000 needed. The 151 fragments are enough, but the tip must
    // stay away because every part of the cost has to be covered.
    ASSERT_TRUE(Props::changeNumOfProps(Coin, -1, false));
    ASSERT_TRUE(role()->addRoleFragment(1, ScoreRole, false));
    EXPECT_EQ(tipText(), "");
}

// A text counts as a number only as a whole: "12x" and "2.5" are rejected, not cut to 12 and 2.
// Each field falls back alone, so a bad experience beside level -3 still leaves the level at -3.
TEST_F(RoleModelTest, StoredValuesAreReadBackAndDamagedOnesGiveTheStartValues) {
    struct Case {
        const char* level;
        const char* exp;
        const char* nowRole;
        int wantLevel, wantExp;
        RoleType wantRole;
    };
    const Case cases[] = {
        {"7", "120", "3", 7, 120, ScoreRole},
        {"", "", "", 1, 0, DefaultRole},
        {"seven", "12x", "2.5", 1, 0, DefaultRole},
        {"0", "-40", "9", 0, -40, DefaultRole},   // numbers are taken as stored
        {"-3", "99999999999", "0", -3, 0, DefaultRole},   // beyond 32 bits is no number
        {"4", "0", "2", 4, 0, DefaultRole},   // a locked role does not play
    };
    // ScoreRole is owned in every case, so the stored choice "3" can play. TargetRole has no
    // stored level yet, which is why the choice "2" gives the default role.
    storeText(kScoreLevelKey, "2");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " / " << c.exp << " / " << c.nowRole);
        storeText(kLevelKey, c.level);
        storeText(kExpKey, c.exp);
        storeText(kNowRoleKey, c.nowRole);
        restart();
        EXPECT_EQ(role()->getLevel(), c.wantLevel);
        EXPECT_EQ(role()->getNowExp(), c.wantExp);
        EXPECT_EQ(role()->getNowRoleType(), c.wantRole);
        restart();
    }
    storeText(kTargetLevelKey, "4");
    storeText(kTimeLevelKey, "junk");
    storeText(kTargetFragmentKey, "-8");
    storeText(kMoveFragmentKey, "17");
    restart();
    EXPECT_EQ(role()->getRoleLevel(TargetRole), 4u);
    EXPECT_EQ(role()->getRoleLevel(TimeRole), 0u);
    EXPECT_EQ(role()->getRoleFragment(TargetRole), -8);
    EXPECT_EQ(role()->getRoleFragment(MoveRole), 17);
    // A text that is no number leaves the role without an entry, just like a missing one.
    EXPECT_EQ(role()->roleLevels.count(TimeRole), 0u);

    // A gain still lands on a count below zero; paying from it is refused.
    EXPECT_FALSE(role()->addRoleFragment(static_cast<unsigned>(-1), TargetRole, false));
    // Only the result is checked against zero: -8 plus 10 gives 2 and is accepted, while -8 minus
    // 1 was refused.
    EXPECT_TRUE(role()->addRoleFragment(10, TargetRole, false));
    EXPECT_EQ(role()->getRoleFragment(TargetRole), 2);
    EXPECT_EQ(stored(kTargetFragmentKey), "2");
}

// In memory the number is kept XORed with a mask, so masked ^ mask gives it back. The text handed
// out by the store is the plain number.
TEST_F(RoleModelTest, ValuesAreHeldMaskedAndReadPlain) {
    role()->addExp(321);
    const MaskedValue& exp = role()->exp;
    EXPECT_EQ(exp.masked ^ exp.mask, 321);
    EXPECT_EQ(stored(kExpKey), "321");
}

// Setting the maps directly changes memory only. The three save calls then write it, without the
// queue entries and events that upgradeRole and addRoleFragment cause.
TEST_F(RoleModelTest, SavesWriteWhatTheReloadSetDirectlyWithoutQueueOrEvent) {
    role()->level.setValue(12);
    role()->exp.setValue(345);
    role()->roleLevels[TargetRole].setValue(0);
    role()->roleLevels[TimeRole].setValue(5);
    // A role number outside the known ones, and fragments of the default role below, may sit in
    // the maps but do not come back after the restart.
    role()->roleLevels[RoleType(9)].setValue(3);
    role()->roleFragments[BossRole].setValue(77);
    role()->roleFragments[DefaultRole].setValue(5);
    EXPECT_TRUE(role()->saveLvAndExp());
    EXPECT_TRUE(role()->saveRolesLevel());
    EXPECT_TRUE(role()->saveRolesFragment());
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(roleEvents, 0);

    restart();
    EXPECT_EQ(role()->getLevel(), 12);
    EXPECT_EQ(role()->getNowExp(), 345);
    EXPECT_EQ(role()->getRoleLevel(TimeRole), 5u);
    EXPECT_EQ(stored(kTargetLevelKey), "0");
    EXPECT_EQ(role()->getRoleFragment(BossRole), 77);
    // The two entries are TargetRole and TimeRole. A level of 0 is written as "0" and read back as
    // an entry, unlike a role that was not stored at all.
    EXPECT_EQ(role()->roleLevels.size(), 2u);
    EXPECT_EQ(role()->roleFragments.size(), 1u);
}

TEST_F(RoleModelTest, PropertyUsesThePlayerLevelAndTheRoleInPlay) {
    role()->level.setValue(15);
    for (int i = 0; i < 12; ++i) role()->upgradeRole(ScoreRole);
    role()->changeNowRoleType(ScoreRole);
    float collect = 0, score = 0, damage = 0;
    int moves = 0, seconds = 0;
    role()->property(&collect, &score, &damage, &moves, &seconds);
    EXPECT_FLOAT_EQ(collect, 1.14f);
    EXPECT_FLOAT_EQ(score, 1.48f);
    EXPECT_FLOAT_EQ(damage, 1.14f);
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(seconds, 5);

    // The role and level are given by the caller, so TimeRole need not be owned. The player's own
    // level still counts: 5 seconds from level 15 plus 10 from TimeRole at level 4.
    role()->property(TimeRole, 4, nullptr, nullptr, nullptr, nullptr, &seconds);   // a preview
    EXPECT_EQ(seconds, 15);
    role()->property(30u, &collect, nullptr, nullptr, &moves, nullptr);   // the player alone
    EXPECT_FLOAT_EQ(collect, 1.29f);
    EXPECT_EQ(moves, 6);
}

// Spot checks of single texts and pictures, then a pass over all six roles to catch a missing
// translation.
TEST_F(RoleModelTest, TextsAndPicturesOfTheRoles) {
    EXPECT_EQ(Role::getRoleIntro(TimeRole), "Timekeeper");
    EXPECT_EQ(Role::getRoleFragmentName(DefaultRole), "Role Fragment");
    EXPECT_EQ(Role::getRoleFragmentSpriteName(MoveRole, Big), "window-bag-fragment4.png");
    // Every role's texts are in the string table.
    for (int r = DefaultRole; r <= TimeRole; ++r) {
        for (const char* format : {"RoleIntro_%d", "RoleFragmentName_%d", "RoleFragmentIntro_%d"}) {
            const std::string key = std::string(format).replace(std::string(format).find("%d"), 2, std::to_string(r));
            // A missing text comes back as its own key, so a result equal to the key means that
            // the table lacks it.
            EXPECT_NE(LocalLanguage::getInstance()->localizedString(key), key);
        }
    }

    engine::Node* big = Role::getRoleSprite(TargetRole, 12, Big);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->getContentSize().width, 280);
    EXPECT_EQ(big->getContentSize().height, 316);
    engine::Node* small = Role::getRoleSprite(DefaultRole, 1, Small);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getContentSize().width, 73);
    EXPECT_EQ(small->getContentSize().height, 90);
}

}  // namespace
