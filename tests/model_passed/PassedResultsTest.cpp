/*
 * Follows a level result from pass through the model, the store, the change queue and the change
 * event, and back through a reload. Results form an unbroken run from level 0, so a win is
 * accepted for a level already won or for the next one. pass returns the score held before the
 * call, and a replay counts only when its score is higher. The tests read results as plain rows
 * and compare stored texts of the form index|stars|score.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"

#include "model/Achievement.h"
#include "model/NewbieTask.h"
#include "model/Role.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/model_passed/PassedFixture.h"

namespace {

// -1 marks a list without a level achievement, which cannot be mistaken for a count of levels won.
int levelAchievement() {
    for (const AchievementInfo& info : Achievement::getInstance()->getAchievements())
        if (info.type == LevelAchievement) return info.realized.value();
    return -1;
}

// Builds the tail of a queued level result: player level, current role and that role's level. It
// is read after the win, so it matches values the win itself may have changed.
std::string playerValues() {
    const Role* role = Role::getInstance();
    return std::to_string(role->getLevel()) + "," + std::to_string(role->getNowRoleType()) + "," +
           std::to_string(role->getRoleLevel(role->getNowRoleType()));
}

}  // namespace

using PassedResultsTest = PassedFixture;

TEST_F(PassedResultsTest, FirstWinIsRecordedStoredAndQueued) {
    // No earlier score exists, so the returned old score is 0.
    EXPECT_EQ(passed()->pass(0, 2, 1500), 0u);

    EXPECT_EQ(rows(), (std::vector<ResultRow>{{0, 2, 1500}}));
    EXPECT_EQ(passed()->getPassedNum(), 1);
    EXPECT_EQ(levelAchievement(), 1);
    EXPECT_EQ(storedList(kResultsKey), std::vector<std::string>{"0|2|1500"});
    EXPECT_EQ(resultEvents, 1);
    const PassedChange expected{LevelPassed, "0", "2,1500," + playerValues()};
    const std::vector<PassedChange> changes = queued();
    // Searches the queue instead of comparing it whole, since a first win may queue other changes
    // as well.
    EXPECT_NE(std::find(changes.begin(), changes.end(), expected), changes.end());
}

TEST_F(PassedResultsTest, ReplayKeepsOnlyABetterScoreAndItsStars) {
    passed()->pass(0, 2, 1500);
    clearQueue();

    // The score decides alone: 1800 beats 1500, so its single star replaces the two held before.
    EXPECT_EQ(passed()->pass(0, 1, 1800), 1500u);
    EXPECT_EQ(rows(), (std::vector<ResultRow>{{0, 1, 1800}}));
    EXPECT_EQ(storedList(kResultsKey), std::vector<std::string>{"0|1|1800"});
    EXPECT_EQ(queued(), (std::vector<PassedChange>{{LevelPassed, "0", "1,1800," + playerValues()}}));

    clearQueue();
    const int eventsBefore = resultEvents;
    // One lower and one equal score; three stars do not help either of them.
    for (unsigned score : {1400u, 1800u}) {
        SCOPED_TRACE(score);
        EXPECT_EQ(passed()->pass(0, 3, score), 1800u);
        EXPECT_EQ(rows(), (std::vector<ResultRow>{{0, 1, 1800}}));
        EXPECT_TRUE(queued().empty());
        EXPECT_EQ(resultEvents, eventsBefore);
    }
}

TEST_F(PassedResultsTest, ALevelBeyondTheNextChangesNothing) {
    passed()->pass(0, 3, 100);
    clearQueue();
    const int eventsBefore = resultEvents;

    // With one level won the next index is 1, so 2 would leave a gap and 800 lies far beyond.
    EXPECT_EQ(passed()->pass(2, 3, 100), 0u);
    EXPECT_EQ(passed()->pass(800, 3, 100), 0u);
    EXPECT_EQ(passed()->getPassedNum(), 1);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(resultEvents, eventsBefore);
    EXPECT_EQ(levelAchievement(), 1);
}

TEST_F(PassedResultsTest, ResultsSurviveARestart) {
    passed()->pass(0, 3, 100);
    // A result without stars is recorded too; the later 90 then replaces its 20.
    passed()->pass(1, 0, 20);
    passed()->pass(1, 2, 90);
    restart();
    EXPECT_EQ(rows(), (std::vector<ResultRow>{{0, 3, 100}, {1, 2, 90}}));
}

TEST_F(PassedResultsTest, StoredResultsLoadOnlyWithoutGaps) {
    struct Case {
        std::vector<std::string> stored;
        std::vector<ResultRow> expected;
    };
    const Case cases[] = {
        {{"0|3|100", "2|1|50"}, {}},
        {{"0|3|100", "1|2"}, {{0, 3, 100}}},
        {{"0|3|100", "1|2|70"}, {{0, 3, 100}, {1, 2, 70}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.back());
        // Replaces the whole list, so nothing of the previous case is left when the new model
        // loads.
        storeList(kResultsKey, c.stored);
        Passed::destroyInstance();
        EXPECT_EQ(rows(), c.expected);
    }
}

TEST_F(PassedResultsTest, ADamagedStoreLoadsWithoutResults) {
    // One good entry, one of the wrong type and one that cannot be deciphered: the two bad ones
    // are passed over and the good one loads.
    engine::ValueVector entries{engine::Value(CommonUtils::encrypt("0|1|10")), engine::Value(5),
                                engine::Value("not base64 at all")};
    ASSERT_TRUE(InfoUtils::getInstance()->setValueForKey("Passed", kResultsKey, engine::Value(entries)));
    Passed::destroyInstance();
    EXPECT_EQ(rows(), (std::vector<ResultRow>{{0, 1, 10}}));

    // Here the value itself is a text where a list is expected, so nothing loads, although the
    // text looks like a result.
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey("Passed", kResultsKey, "0|1|10"));
    Passed::destroyInstance();
    EXPECT_TRUE(rows().empty());
}

TEST_F(PassedResultsTest, AFailedWriteStillAnnouncesTheNewResult) {
    // Unlike a chest, a result stays in memory and is announced even when it could not be stored.
    failStoreWrites();
    EXPECT_EQ(passed()->pass(0, 2, 300), 0u);
    EXPECT_EQ(rows(), (std::vector<ResultRow>{{0, 2, 300}}));
    EXPECT_EQ(resultEvents, 1);
}

TEST_F(PassedResultsTest, StarsAreSummedOverTheSection) {
    // The reload writes results straight into the model; so does this test, to reach the last sections.
    for (int index = 0; index < 800; ++index) {
        PassedInfo info;
        info.levelIndex.setValue(index);
        info.stars.setValue(index % 4);
        info.score.setValue(10);
        passed()->passed.push_back(info);
    }
    // Works out the expected stars from the same index % 4 pattern; for levels 0 to 14 that is
    // three rounds of 6 plus 0 + 1 + 2, which makes 21.
    auto sum = [](unsigned first, unsigned last) {
        unsigned stars = 0;
        for (unsigned index = first; index <= last; ++index) stars += index % 4;
        return stars;
    };
    EXPECT_EQ(passed()->getStars(14), sum(0, 14));
    EXPECT_EQ(passed()->getStars(29), sum(15, 29));
    EXPECT_EQ(passed()->getStars(780), sum(766, 780));
    EXPECT_EQ(passed()->getStars(790), sum(781, 790));
    // Level 790 counts in this section and in the one before it, as both spans are ten levels long
    // and meet there.
    EXPECT_EQ(passed()->getStars(799), sum(790, 799));

    // Leaves levels 0 to 19, so section 29 adds 3 + 0 + 1 + 2 + 3 = 9 and section 44 has no level
    // to add.
    passed()->passed.resize(20);
    EXPECT_EQ(passed()->getStars(29), sum(15, 19));   // only the levels won so far count
    EXPECT_EQ(passed()->getStars(44), 0u);
}
