/*
 * Notes the model writes of a won level and then makes them through the base class, so a test can
 * check both their order and their effect. The fixture sets up known stores, source assets and the
 * English tables, and drops the model singletons before and after each test. Those singletons
 * outlive a test, so progress left in them would reach the next one.
 */
#include "tests/level_win/WinModelsFixture.h"

#include "engine/core/Format.h"
#include "model/Achievement.h"
#include "model/NewbieTask.h"
#include "model/Passed.h"
#include "model/Present.h"
#include "model/Role.h"
#include "model/Task.h"
#include "screens/Ranking.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/support/ModelTestSupport.h"

void RecordingWinModels::renewOneLife() {
    calls.push_back("renewOneLife");
    PlayerWinModels::renewOneLife();
}

unsigned RecordingWinModels::pass(unsigned levelIndex, unsigned stars, unsigned score) {
    // The note is text with the arguments in call order, such as "pass 4 3 1200" for level index
    // 4, three stars and 1200 points.
    calls.push_back(engine::format("pass %u %u %u", levelIndex, stars, score));
    return PlayerWinModels::pass(levelIndex, stars, score);
}

void RecordingWinModels::clearRanking() {
    calls.push_back("clearRanking");
    PlayerWinModels::clearRanking();
}

void RecordingWinModels::realizeTask(TaskType type, int count) {
    calls.push_back(engine::format("realizeTask %d %d", static_cast<int>(type), count));
    PlayerWinModels::realizeTask(type, count);
}

void RecordingWinModels::addRoleFragment(unsigned amount, RoleType role, bool syncNow) {
    calls.push_back(engine::format("addRoleFragment %u %d %s", amount, static_cast<int>(role), syncNow ? "now" : "later"));
    PlayerWinModels::addRoleFragment(amount, role, syncNow);
}

void RecordingWinModels::addExp(unsigned amount) {
    calls.push_back(engine::format("addExp %u", amount));
    PlayerWinModels::addExp(amount);
}

void WinModelsFixture::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("WinTestKey-026", writablePath());
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    model_test::useEnglish();
    Sync::destroyInstance();
    // Comes after the stores and tables are chosen, so that models made from here on start with
    // them.
    restart();
}

void WinModelsFixture::TearDown() {
    model_test::disarmSync();
    Server::setServerTime(0);
    Sync::destroyInstance();
    restart();
    model_test::dropEnglish();
    HarnessTest::TearDown();
}

void forgetPlayerModels() {
    Passed::destroyInstance();
    Achievement::destroyInstance();
    NewbieTask::destroyInstance();
    Present::destroyInstance();
    Role::destroyInstance();
    Task::destroyInstance();
    Ranking::destroyInstance();
    model_test::forgetStores();
}

// Passes the levels in rising order from 0 through the model itself; a count of 0 passes none.
void WinModelsFixture::passLevels(int count, int stars, int score) {
    for (int i = 0; i < count; ++i)
        Passed::getInstance()->pass(static_cast<unsigned>(i), static_cast<unsigned>(stars), static_cast<unsigned>(score));
}
