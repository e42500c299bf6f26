/*
 * Checks how opened star chests are kept as one bit mask per section, from opening through
 * storage, queue and events to a reload. A section is named by the index of its last level, such
 * as 14 or 29. The tests open chests through starReward, read them back through
 * getStarRewardedInfo, and also look into the starRewarded map directly.
 */
#include <gtest/gtest.h>

#include <array>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "server/SyncInfo.h"
#include "tests/model_passed/PassedFixture.h"

namespace {

// Starts from true, so a chest reads as closed only if the model really wrote false to its output.
std::array<bool, 3> chests(unsigned section) {
    std::array<bool, 3> taken{true, true, true};
    Passed::getInstance()->getStarRewardedInfo(section, &taken[0], &taken[1], &taken[2]);
    return taken;
}

}  // namespace

using PassedChestsTest = PassedFixture;

TEST_F(PassedChestsTest, OpeningAChestAddsItsBitToTheSectionMask) {
    EXPECT_EQ(chests(14), (std::array<bool, 3>{false, false, false}));

    EXPECT_TRUE(passed()->starReward(14, LowGrade));
    clearQueue();
    EXPECT_TRUE(passed()->starReward(14, HighGrade));

    EXPECT_EQ(chests(14), (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(chests(29), (std::array<bool, 3>{false, false, false}));
    // Low is bit 1 and high is bit 4, so the queued value is the whole mask 1 + 4 = 5, not just
    // the new bit.
    EXPECT_EQ(queued(), (std::vector<PassedChange>{{StarRewarded, "14", "5"}}));
    EXPECT_EQ(chestEvents, 2);
}

TEST_F(PassedChestsTest, ChestsAreStoredInSectionOrderAndSurviveARestart) {
    passed()->starReward(790, MiddleGrade);
    passed()->starReward(14, MiddleGrade);
    passed()->starReward(29, LowGrade);
    EXPECT_EQ(storedList(kChestsKey), (std::vector<std::string>{"14|2", "29|1", "790|2"}));

    restart();
    EXPECT_EQ(chests(790), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(chests(29), (std::array<bool, 3>{true, false, false}));
}

TEST_F(PassedChestsTest, StoredChestsSkipDamagedEntriesAndKeepTheLaterOfARepeat) {
    storeList(kChestsKey, {"14|1", "oops", "29|", "14|6", "44|x"});
    // Drops the model alone; the next passed() call builds a new one from the list just stored.
    Passed::destroyInstance();
    // "29|" has no mask and "44|x" no number, so neither section appears; for 14 the later 6
    // replaces 1.
    EXPECT_EQ(passed()->starRewarded, (std::map<unsigned, int>{{14, 6}}));
}

TEST_F(PassedChestsTest, AnUnknownGradeTakesNoChestButIsStillSaved) {
    passed()->starReward(14, MiddleGrade);
    clearQueue();
    // 3 is past the three grades: the mask stays 2, yet the call succeeds and queues it again.
    EXPECT_TRUE(passed()->starReward(14, static_cast<StarSectionGrade>(3)));
    EXPECT_EQ(chests(14), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(queued(), (std::vector<PassedChange>{{StarRewarded, "14", "2"}}));
}

TEST_F(PassedChestsTest, OpeningAChestRebuildsTheMaskFromTheThreeGrades) {
    // Bits beyond the three chests, as a reload may bring them, are read as no chest and dropped.
    passed()->starRewarded[14] = 0b11100;
    // 0b11100 holds bits 4, 8 and 16, and only 4 stands for a chest, the high one.
    EXPECT_EQ(chests(14), (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(passed()->starReward(14, LowGrade));
    // High 4 plus the new low 1 gives 5; bits 8 and 16 are gone.
    EXPECT_EQ(passed()->starRewarded.at(14), 5);
    EXPECT_EQ(queued(), (std::vector<PassedChange>{{StarRewarded, "14", "5"}}));
    EXPECT_EQ(storedList(kChestsKey), std::vector<std::string>{"14|5"});
}

TEST_F(PassedChestsTest, AChestThatCannotBeStoredStaysClosedAndUnqueued) {
    passed()->starReward(14, LowGrade);
    clearQueue();
    const int eventsBefore = chestEvents;
    failStoreWrites();

    EXPECT_FALSE(passed()->starReward(14, HighGrade));
    // Section 29 had no mask yet, and the failed write must not leave an empty one behind.
    EXPECT_FALSE(passed()->starReward(29, LowGrade));
    EXPECT_EQ(passed()->starRewarded, (std::map<unsigned, int>{{14, 1}}));
    EXPECT_TRUE(Sync::getInstance()->infos.empty());
    EXPECT_EQ(chestEvents, eventsBefore);
}

TEST_F(PassedChestsTest, NullOutputsAreSkipped) {
    passed()->starReward(14, HighGrade);
    bool high = false;
    passed()->getStarRewardedInfo(14, nullptr, nullptr, &high);
    EXPECT_TRUE(high);
}
