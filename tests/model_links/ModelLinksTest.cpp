// The start-up wiring: role progress reaches the achievements and the beginner tasks, the training
// maps follow the levels passed.
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "common/TrainingMaps.h"
#include "engine/base/Director.h"
#include "engine/platform/JavaBridge.h"
#include "model/Achievement.h"
#include "model/ModelLinks.h"
#include "model/NewbieTask.h"
#include "model/Passed.h"
#include "model/Present.h"
#include "model/Role.h"
#include "model/RoleLinks.h"
#include "model/Task.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/support/Harness.h"
#include "tests/support/ModelTestSupport.h"

namespace {

// Times are in seconds. The date itself carries no meaning; the first test only needs a clock far
// enough past the join time.
constexpr int64_t kNow = 1800000000;
constexpr int64_t kDay = 86400;

class ModelLinksTest : public HarnessTest {
protected:
    // The stores are set up before the models are dropped, so the models a test body builds start
    // from this test's stores. The links go in last.
    void SetUp() override {
        HarnessTest::SetUp();
        model_test::useStores("ModelLinksKey-042", writablePath());
        model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
        engine::Device::setLanguageCode("en");
        forgetModels();
        installModelLinks();
    }

    // The callbacks and the server time are static and would outlive the test, so they are emptied
    // and reset before the models go.
    void TearDown() override {
        RoleLinks::setPlayerLevelReached({});
        RoleLinks::setUnlockedRolesCounted({});
        RoleLinks::setRoleUpgraded({});
        TrainingMaps::setPassedLevelCountSource({});
        Server::setStateReloader({});
        model_test::disarmSync();
        Server::setServerTime(0);
        forgetModels();
        engine::Device::setLanguageCode("");
        HarnessTest::TearDown();
    }

    static void forgetModels() {
        Achievement::destroyInstance();
        NewbieTask::destroyInstance();
        Present::destroyInstance();
        Role::destroyInstance();
        Passed::destroyInstance();
        Task::destroyInstance();
        Sync::destroyInstance();
        LocalLanguage::destroyInstance();
        model_test::forgetStores();
    }

    // Returns -1 when no record has the type, which can't be mistaken for the counts of 0 or more
    // expected below.
    static int achievementProgress(AchievementType type) {
        for (const AchievementInfo& info : Achievement::getInstance()->getAchievements())
            if (info.type == type) return info.realized.value();
        return -1;
    }

    static int newbieRealized(NewbieTaskType type) {
        for (const NewbieTaskInfo& info : NewbieTask::getInstance()->getNewbieTasks())
            if (info.type == type) return info.realized.value();
        return -1;
    }
};

TEST_F(ModelLinksTest, RoleProgressCountsTowardsAchievementsAndTheUpgradeBeginnerTask) {
    // The upgrade task is the sixth: its day has come and the five before it are done.
    Server::setServerTime(kNow);
    // Task n opens n - 1 days after the join day, so the sixth needs five days and ten are plenty.
    Server::setJoinTime(kNow - 10 * kDay);
    for (NewbieTaskInfo& info : NewbieTask::getInstance()->getNewbieTasks())
        if (info.type < UpgradeRole) info.realized.setValue(1);

    Role* role = Role::getInstance();
    // Exactly the missing experience is added. The achievement then holds the level reached, 2,
    // not the single step up.
    role->addExp(static_cast<unsigned>(role->getUpgradeExp()));
    EXPECT_EQ(role->getLevel(), 2);
    EXPECT_EQ(achievementProgress(UpdateAchievement), 2);

    // Gaining a level does not complete the beginner task; only the upgradeRole() calls below do.
    EXPECT_EQ(newbieRealized(UpgradeRole), 0);
    role->upgradeRole(TargetRole);
    role->upgradeRole(TargetRole);   // the same role again: still one unlocked
    role->upgradeRole(ScoreRole);
    // Three upgrades touched two different roles, so the count is 2.
    EXPECT_EQ(achievementProgress(UnlockAchievement), 2);
    EXPECT_EQ(newbieRealized(UpgradeRole), 1);
}

TEST_F(ModelLinksTest, TrainingMapsOnOfferFollowTheLevelsPassed) {
    EXPECT_EQ(TrainingMaps::passedLevelCount(), 0);
    // Levels 0 to 39 are passed once each, which gives 40 distinct levels.
    for (unsigned level = 0; level < 40; ++level) Passed::getInstance()->pass(level, 3, 1000);
    EXPECT_EQ(TrainingMaps::passedLevelCount(), 40);
}

}  // namespace
