/*
 * Keeps the seven task records in memory and writes them all to the store after a change. The
 * constructor lays down undone records and then overlays the stored ones. Reports come in through
 * report(), which drops them once the all-done flag is stored, and go on to realized(), which
 * checks order and day; rewarded() later marks the payment. Both queue a server change and end in
 * saveNewbieTasks().
 */
#include "model/NewbieTask.h"

#include <charconv>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/core/Format.h"
#include "model/StoredRecordFields.h"
#include "server/Server.h"

namespace {

const char* const kStore = "Player";
const char* const kTasksKey = "ED9A5FFD-BCEC-403D-B17D-AC8FEC6FC809";
const char* const kAllDoneKey = "A9C29516-8DB8-4054-97F1-CEA54958FB61";
const char* const kChangeEvent = "NewbieTaskChange";
constexpr int32_t kTaskCount = 7;
constexpr int64_t kDaySeconds = 86400;

// Returned by reference so that getInstance() can fill the pointer and destroyInstance() can reset
// it.
NewbieTask*& instance() {
    static NewbieTask* tasks = nullptr;
    return tasks;
}

// Only an exact "1" counts as set, whatever else a damaged entry holds.
int32_t flagOf(const std::string& text) { return text == "1" ? 1 : 0; }

}  // namespace

NewbieTask* NewbieTask::getInstance() {
    if (!instance()) instance() = new NewbieTask();
    return instance();
}

void NewbieTask::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

NewbieTask::NewbieTask() {
    // The defaults come first so that find() has a record for each type from 1 to 7; a stored
    // entry that is missing or skipped leaves its task undone.
    for (int32_t type = 1; type <= kTaskCount; ++type) {
        NewbieTaskInfo info;
        info.type = type;
        info.realized.setValue(0);
        info.rewarded.setValue(0);
        newbieTasks.push_back(info);
    }
    const engine::Value list = InfoUtils::getInstance()->valueForKey(kStore, kTasksKey);
    for (const engine::Value& entry : list.asValueVector()) {
        auto fields = decodeRecordFields(entry);
        if (!fields) continue;
        // The type is the field's leading number; an entry without one never came from a save.
        const std::string& typeText = (*fields)[0];
        int32_t type = 0;
        // Text after the number is tolerated: "3x" loads as task 3, while "x3" is skipped.
        if (std::from_chars(typeText.data(), typeText.data() + typeText.size(), type).ec != std::errc()) continue;
        // A number outside 1 to 7 finds no record and is ignored; a type stored twice keeps the
        // later entry.
        if (NewbieTaskInfo* info = find(type)) {
            info->realized.setValue(flagOf((*fields)[1]));
            info->rewarded.setValue(flagOf((*fields)[2]));
        }
    }
}

NewbieTaskInfo* NewbieTask::find(int32_t type) {
    for (NewbieTaskInfo& info : newbieTasks)
        if (info.type == type) return &info;
    return nullptr;
}

bool NewbieTask::allFinished() {
    return InfoUtils::getInstance()->stringForKey(kStore, kAllDoneKey) == "1";
}

void NewbieTask::report(NewbieTaskType type) {
    // The flag is tested first, so once everything is finished a report does not even build the
    // singleton.
    if (!allFinished()) getInstance()->realized(type);
}

void NewbieTask::realized(NewbieTaskType type) {
    const int64_t joinTime = Server::getJoinTime();
    const int64_t now = Server::getServerTime();
    // Without both times the day cannot be worked out; the report is dropped, not kept for later.
    if (joinTime < 1 || now < 1) return;
    // Truncates towards zero, as the day count always has.
    const int64_t day = (now - CommonUtils::formatDay(static_cast<long>(joinTime))) / kDaySeconds;
    // Walks from the first task up to the reported one. Reporting task 3 while task 2 is undone
    // ends at position 1.
    for (size_t position = 0; position < newbieTasks.size(); ++position) {
        NewbieTaskInfo& info = newbieTasks[position];
        if (info.type != type) {
            if (info.realized.value() != 1) return;   // strictly in order
            continue;
        }
        // Positions count from 0, so task 3 at position 2 needs day 2: 172799 elapsed seconds give
        // day 1 and the report is dropped, 172800 give day 2. A task already done stops here too,
        // so it is not announced or queued twice.
        if (static_cast<int64_t>(position) > day || info.realized.value() == 1) return;
        info.realized.setValue(1);
        CommonUtils::showTips(LocalLanguage::getInstance()->localizedFormat("NewbieTaskRealized", {getIntro(type)}));
        Server::change(NewbieTaskRealized, std::to_string(type), "1", true);
        saveNewbieTasks();
        return;
    }
}

bool NewbieTask::rewarded(NewbieTaskType type) {
    NewbieTaskInfo* info = find(type);
    if (!info || info->rewarded.value() == 1) return false;
    info->rewarded.setValue(1);
    Server::change(NewbieTaskRewarded, std::to_string(type), "1", true);
    return saveNewbieTasks();
}

bool NewbieTask::saveNewbieTasks() {
    engine::ValueVector list;
    bool allRewarded = true;
    for (const NewbieTaskInfo& info : newbieTasks) {
        const bool done = info.realized.value() == 1, taken = info.rewarded.value() == 1;
        list.emplace_back(encodeRecordFields(info.type, done ? 1 : 0, taken ? 1 : 0));
        // Only taken rewards count: seven finished tasks with six rewards taken leave the flag
        // unset.
        allRewarded = allRewarded && taken;
    }
    // Nothing below clears the flag, so once stored it outlives later saves whatever the records
    // say.
    InfoUtils* stores = InfoUtils::getInstance();
    // The flag goes first, so a list write that fails afterwards cannot reopen finished tasks.
    if (allRewarded) stores->setStringForKey(kStore, kAllDoneKey, "1");
    if (!stores->setValueForKey(kStore, kTasksKey, engine::Value(std::move(list)))) return false;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kChangeEvent);
    return true;
}

std::string NewbieTask::getIntro(NewbieTaskType type) {
    return LocalLanguage::getInstance()->localizedString(engine::format("NewbieTaskIntro_%d", static_cast<int>(type)));
}
