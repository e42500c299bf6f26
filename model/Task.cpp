/*
 * Keeps the day's task list in memory and mirrors it, enciphered, in the local store. refreshTask
 * is the centre: it reads the stored day, then either loads the stored list or starts a new day
 * and draws one. A one-second timer calls it once the day is over. Progress is saved through a
 * next-frame timer, while taking or returning a reward saves at once and is rolled back if that
 * fails. Several methods rely on refreshDay being up to date before they compare it with the
 * server clock.
 */
#include "model/Task.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "common/RandomDevice.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Scheduler.h"
#include "engine/core/Format.h"
#include "model/Present.h"
#include "model/TaskDraw.h"
#include "model/TaskRecord.h"
#include "model/TaskTable.h"
#include "model/WholeDecimal.h"
#include "server/Server.h"

namespace {

const char* const kStore = "Task";
// Changing this key or the next would leave days and lists already stored unread.
const char* const kDayKey = "BC198AB4-F9AA-4C5E-BBE0-27AF4D5F2E55";
const char* const kListKey = "BC1EE7C8-FFA4-44DC-A540-D1A5FB77E863";
const char* const kChangeEvent = "TaskRefresh";
const char* const kSaveTimer = "SaveTasks";
// The same text as kChangeEvent, but this is a scheduler key and that an event name, so the two do
// not meet.
const char* const kRefreshTimer = "TaskRefresh";
const int64_t kDay = 86400;

Task*& instance() {
    static Task* task = nullptr;
    return task;
}

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

std::optional<int64_t> storedDay() {
    return wholeDecimal<int64_t>(InfoUtils::getInstance()->stringForKey(kStore, kDayKey));
}

bool storeDay(int64_t day) {
    return InfoUtils::getInstance()->setStringForKey(kStore, kDayKey, std::to_string(day));
}

bool isDone(const TaskInfo& info) { return info.realized.value() >= task_table::condition(info.type); }

// The sum is made in 64 bits, so a count added near the top of the range stops at the maximum
// instead of turning negative. There is no lower limit; realizeTask passes only positive counts.
int32_t saturatedSum(int32_t a, int b) {
    return static_cast<int32_t>(std::min<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::max()));
}

}  // namespace

Task* Task::getInstance() {
    if (!instance()) instance() = new Task();
    return instance();
}

void Task::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

Task::Task() {
    refreshTask();
    // Renews the list right after midnight UTC, and draws the first one once the server clock arrives.
    scheduler()->schedule(
        [this](float) {
            // While no day is known refreshDay is 0, so this holds as soon as a real server time
            // arrives. It also holds again a second later if the new day could not be stored,
            // which repeats the attempt.
            if (Server::getServerTime() >= refreshDay + kDay) refreshTask();
        },
        this, 1.0f, false, kRefreshTimer);
    backgroundListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "ApplicationEnterBackground", [this](engine::EventCustom*) { saveTasks(); });
}

Task::~Task() {
    // The timers and the listener hold a bare pointer to this object, so they have to go before it
    // does.
    scheduler()->unscheduleAllForTarget(this);
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(backgroundListener);
}

// Can be zero or negative between the end of the day and the timer's next check.
long Task::getRefreshTime() const { return static_cast<long>(refreshDay + kDay - Server::getServerTime()); }

void Task::refreshTask() {
    tasks.clear();
    const int64_t now = Server::getServerTime();
    // The list has been cleared by now, so without server time it stays empty rather than showing
    // tasks of an unknown day.
    if (now < 1) return;
    // The stored day must be taken over before the comparison below, which decides whether the
    // stored list is still today's.
    if (std::optional<int64_t> day = storedDay()) refreshDay = *day;
    if (now < refreshDay + kDay) readStoredList();
    if (!tasks.empty()) return;
    // A refusal means the stored day is still current: today's list was lost, so none until tomorrow.
    if (!setTaskRefreshTime(static_cast<long>(now), false)) return;
    drawNewList();
}

void Task::readStoredList() {
    const engine::Value list = InfoUtils::getInstance()->valueForKey(kStore, kListKey);
    if (list.getType() != engine::Value::Type::VECTOR) return;
    for (const engine::Value& entry : list.asValueVector()) {
        if (entry.getType() != engine::Value::Type::STRING) continue;
        const std::optional<task_record::Fields> fields =
            task_record::parse(CommonUtils::decrypt(entry.asString().c_str()));
        // A damaged entry is skipped alone; the remaining tasks still load.
        if (!fields) continue;
        TaskInfo info;
        info.type = static_cast<TaskType>(fields->type);
        info.realized.setValue(fields->realized);
        info.rewarded.setValue(fields->rewarded ? 1 : 0);
        tasks.push_back(info);
    }
}

void Task::drawNewList() {
    for (TaskType type : task_draw::dailyKinds(RandomDevice::seed(), CommonUtils::needRateUs(), CommonUtils::needShare())) {
        TaskInfo info;
        info.type = type;
        info.realized.setValue(0);
        info.rewarded.setValue(0);
        tasks.push_back(info);
    }
    saveTasks();
}

bool Task::setTaskRefreshTime(long time, bool fromServer) {
    // With refreshDay at 172800, a time of 259199 is refused and 259200 starts the next day.
    if (time < refreshDay + kDay) return false;
    const int64_t day = CommonUtils::formatDay(time);
    // Storing comes first: if it fails, refreshDay keeps its old value and nothing is queued for
    // the server.
    if (!storeDay(day)) return false;
    refreshDay = day;
    if (!fromServer) Server::change(PlayerInfo, "taskdate", std::to_string(day), true);
    return true;
}

void Task::setTaskRefreshTimeByServer(long time) {
    // Unlike setTaskRefreshTime, this does not compare with the current day, so the server's day
    // may also be an earlier one. If it is already over, refreshTask starts the present day and
    // draws anew.
    const int64_t day = CommonUtils::formatDay(time);
    if (!storeDay(day)) return;
    refreshDay = day;
    refreshTask();
}

TaskInfo* Task::find(TaskType type) {
    // The pointer leads into the vector, so it is valid only until the list is cleared or added
    // to.
    auto found = std::find_if(tasks.begin(), tasks.end(), [type](const TaskInfo& info) { return info.type == type; });
    return found == tasks.end() ? nullptr : &*found;
}

void Task::realizeTask(TaskType type, int count) {
    if (count <= 0 || !isTaskType(type)) return;
    TaskInfo* info = find(type);
    // A finished task takes no more progress, so the tip below appears only on the report that
    // completes it. With a condition of 10, progress 8 and count 5 store 13; the value is not cut
    // to 10.
    if (!info || info->rewarded.value() == 1 || isDone(*info)) return;

    info->realized.setValue(saturatedSum(info->realized.value(), count));
    if (isDone(*info))
        CommonUtils::showTips(LocalLanguage::getInstance()->localizedFormat("TaskRealized", {getTaskIntro(type)}));
    countDoneForRewards();

    // Several reports in one frame write the list once, on the next frame.
    scheduler()->schedule([this](float) { saveTasks(); }, this, 0, 0, 0, false, kSaveTimer);
}

void Task::countDoneForRewards() {
    // Counts afresh on each report instead of adding one, so repeated calls cannot count a task
    // twice. The rewards task is left out, or it would count towards itself.
    const auto done = std::count_if(tasks.begin(), tasks.end(),
                                    [](const TaskInfo& info) { return info.type != RewardsTask && isDone(info); });
    if (TaskInfo* rewards = find(RewardsTask)) rewards->realized.setValue(static_cast<int32_t>(done));
    if (done > 4) Present::report(TaskPresent);
}

bool Task::rewardTask(TaskType type) {
    TaskInfo* info = find(type);
    if (!info || info->rewarded.value() == 1) return false;
    if (isTaskType(type) && !isDone(*info)) return false;
    // The mark is set before saving because saveTasks writes what the list holds.
    info->rewarded.setValue(1);
    if (saveTasks()) return true;
    // Unsaved, the reward is not granted, so it must stay takeable.
    info->rewarded.setValue(0);
    return false;
}

bool Task::returnTaskReward(TaskType type) {
    TaskInfo* info = find(type);
    if (!info || info->rewarded.value() != 1) return false;
    info->rewarded.setValue(0);
    if (saveTasks()) return true;
    // Restores the mark, so that memory agrees with the store, where the reward is still taken.
    info->rewarded.setValue(1);
    return false;
}

bool Task::saveTasks() {
    // Keeps an empty list, as before the server clock arrives, from overwriting the stored one
    // when the application goes to the background.
    if (tasks.empty()) return false;
    engine::ValueVector list;
    for (const TaskInfo& info : tasks) {
        const std::string text =
            task_record::format({info.type, info.realized.value(), info.rewarded.value() == 1});
        list.emplace_back(CommonUtils::encrypt(text.c_str()));
    }
    if (!InfoUtils::getInstance()->setValueForKey(kStore, kListKey, engine::Value(std::move(list)))) return false;
    // Sent only after a successful write, so listeners are not told of a change that was not
    // stored.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kChangeEvent);
    return true;
}

int Task::getTaskConditions(TaskType type) { return task_table::condition(type); }

std::string Task::getTaskIntro(TaskType type) {
    return LocalLanguage::getInstance()->localizedString(engine::format("TaskIntro_%d", static_cast<int>(type)));
}

std::string Task::getTaskSpriteName(TaskType type) { return task_table::spriteName(type); }
