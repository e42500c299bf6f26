/*
 * Gives each item test fresh stores and models, and records the item events it causes. SetUp first
 * points the stores at a test path, then drops whatever stores and models are in memory, so that
 * the next getInstance() starts from the new stores. The helpers write raw values below the models
 * or read totals back through them.
 */
#include "tests/model_props/PropsFixture.h"

#include <ostream>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "model/Achievement.h"
#include "model/Present.h"
#include "model/Props.h"
#include "model/Role.h"
#include "model/Task.h"
#include "server/Server.h"
#include "server/SyncInfo.h"

namespace {

void forgetModels() {
    Sync::destroyInstance();
    Role::destroyInstance();
    Achievement::destroyInstance();
    Task::destroyInstance();
    Present::destroyInstance();
}

}  // namespace

void PrintTo(const BoosterUses& uses, std::ostream* out) {
    *out << "achievement " << uses.achievement << ", task " << uses.task;
}

// The order matters: the stores must be redirected before the models are forgotten, or a model
// could load from the old ones.
void PropsFixture::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("PropsTestKey-0017", writablePath());
    restart();
    Server::setServerTime(0);
    forgetModels();

    // The range runs past the gaps in the numbering; numbers without a key are skipped. The key
    // doubles as the event name.
    for (int kind = 0; kind <= 50; ++kind) {
        const std::string key = Props::getTheKey(static_cast<PropsType>(kind));
        if (key.empty()) continue;
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            key, [this, key](engine::EventCustom*) { events.push_back(key); });
    }
}

void PropsFixture::TearDown() {
    // Lifts a write block that a test may have left on, before the rest of the clean-up.
    model_test::allowStoreWrites();
    model_test::disarmSync();
    forgetModels();
    Server::setServerTime(0);
    restart();
    HarnessTest::TearDown();
}

std::vector<QueuedChange> PropsFixture::queued() { return model_test::queuedChanges(); }

bool PropsFixture::syncArmed() { return model_test::syncArmed(); }

void PropsFixture::restart() { model_test::forgetStores(); }

void PropsFixture::storeText(PropsType type, const std::string& text) {
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey("Props", Props::getTheKey(type), text));
}

int PropsFixture::fragmentsHeld() {
    int held = 0;
    for (RoleType role : {TargetRole, ScoreRole, BossRole, MoveRole, TimeRole}) held += Role::getInstance()->getRoleFragment(role);
    return held;
}

void PropsFixture::listBoosterTaskToday() {
    // Integer division cuts to midnight UTC: 20833 * 86400 = 1799971200. The clock is then set to
    // noon of that day.
    constexpr int64_t kDayStart = 1800000000 / 86400 * 86400;
    InfoUtils* infos = InfoUtils::getInstance();
    ASSERT_TRUE(infos->setStringForKey("Task", "BC198AB4-F9AA-4C5E-BBE0-27AF4D5F2E55", std::to_string(kDayStart)));
    engine::ValueVector list;
    for (const char* entry : {"10|0|0", "6|0|0"}) list.emplace_back(CommonUtils::encrypt(entry));
    ASSERT_TRUE(infos->setValueForKey("Task", "BC1EE7C8-FFA4-44DC-A540-D1A5FB77E863", engine::Value(std::move(list))));
    Server::setServerTime(kDayStart + 43200);
    // Drops a list loaded earlier, so the entries just written are read.
    Task::destroyInstance();
    ASSERT_EQ(Task::getInstance()->getTasks().front().type, PropsTask);
}

BoosterUses PropsFixture::boosterUses() {
    // Achievement numbers start at 1, the list at 0. The task count stays 0 when no booster task
    // is listed.
    BoosterUses uses{Achievement::getInstance()->getAchievements()[PropsAchievement - 1].realized.value(), 0};
    for (const TaskInfo& info : Task::getInstance()->getTasks())
        if (info.type == PropsTask) uses.task = info.realized.value();
    return uses;
}
