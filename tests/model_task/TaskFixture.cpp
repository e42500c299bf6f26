/*
 * Prepares the daily-task tests and gives them short ways to look at the model and at its store.
 * SetUp ends with no server time, so a test can write a stored day and list first and then set the
 * clock, which lets the model read them. restart() drops the model and the stores in memory but
 * leaves the files, so the next task() reads from the device again. The store helpers go around
 * the model and encipher or decipher list entries on the way.
 */
#include "tests/model_task/TaskFixture.h"

#include "common/InfoUtils.h"
#include "common/RandomDevice.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Scene.h"
#include "model/Present.h"
#include "server/Server.h"
#include "server/SyncInfo.h"

namespace {

const char* const kStore = "Task";
const char* const kDayKey = "BC198AB4-F9AA-4C5E-BBE0-27AF4D5F2E55";
const char* const kListKey = "BC1EE7C8-FFA4-44DC-A540-D1A5FB77E863";

}  // namespace

// GoogleTest finds this by its name and prints a row in the same form as a stored entry, such as
// 6|3|0.
void PrintTo(const TaskRow& row, std::ostream* out) {
    *out << row.type << "|" << row.realized << "|" << row.rewarded;
}

void TaskFixture::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("TaskTestKey-00017", writablePath());
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    model_test::useEnglish();
    Sync::destroyInstance();
    Task::destroyInstance();
    restart();
    // The counter lives in the lambda and starts at 12345 for every test, so each test sees the
    // same series of numbers.
    uint32_t next = 12345;
    RandomDevice::setSource([next]() mutable { return next++; });
    // Zero stands for a clock that has not arrived. The model draws no list until a test sets a
    // time.
    Server::setServerTime(0);

    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "TaskRefresh", [this](engine::EventCustom*) { ++refreshEvents; });
}

void TaskFixture::TearDown() {
    // A test that stopped at a failed assertion may have left a write fault in place, so it is
    // lifted before anything else.
    model_test::allowStoreWrites();
    RandomDevice::setSource({});
    Task::destroyInstance();
    Server::setServerTime(0);
    model_test::disarmSync();
    Sync::destroyInstance();
    restart();
    model_test::dropEnglish();
    HarnessTest::TearDown();
}

void TaskFixture::restart() {
    Task::destroyInstance();
    Present::destroyInstance();
    model_test::forgetStores();
}

std::vector<TaskRow> TaskFixture::rows() {
    std::vector<TaskRow> out;
    for (const TaskInfo& info : task()->getTasks()) out.push_back({info.type, info.realized.value(), info.rewarded.value()});
    return out;
}

std::vector<TaskChange> TaskFixture::queued() { return model_test::queuedChanges(); }

bool TaskFixture::syncArmed() { return model_test::syncArmed(); }

// The pending save is found by its key and its target, so this asks for the model and creates it
// if there is none.
bool TaskFixture::saveArmed() {
    return engine::Director::getInstance()->getScheduler()->isScheduled("SaveTasks", Task::getInstance());
}

std::string TaskFixture::storedDay() { return InfoUtils::getInstance()->stringForKey(kStore, kDayKey); }

std::vector<std::string> TaskFixture::storedList() {
    return model_test::decipheredList(InfoUtils::getInstance()->valueForKey(kStore, kListKey));
}

// A failed write ends this helper and marks the test as failed, but the test itself goes on.
void TaskFixture::storeDay(int64_t day) {
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey(kStore, kDayKey, std::to_string(day)));
}

void TaskFixture::storeList(const std::vector<std::string>& entries) {
    ASSERT_TRUE(InfoUtils::getInstance()->setValueForKey(kStore, kListKey, engine::Value(model_test::encipheredList(entries))));
}

std::string TaskFixture::tipText() const { return model_test::noticeText(scene()); }

void TaskFixture::removeTip() const { scene()->removeChildByName("MyGlobalTipsBar"); }

// Searches by type and not by position, and gives 0 when the task present is not in the list.
unsigned TaskFixture::taskPresentReports() {
    for (const PresentInfo& info : Present::getInstance()->getPresents())
        if (info.type == TaskPresent) return info.realizedCount();
    return 0;
}
