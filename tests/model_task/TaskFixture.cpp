#include "tests/model_task/TaskFixture.h"

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "common/RandomDevice.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "model/Present.h"
#include "server/Server.h"
#include "server/ServerTimers.h"
#include "server/SyncInfo.h"

namespace {

const char* const kStore = "Task";
const char* const kDayKey = "BC198AB4-F9AA-4C5E-BBE0-27AF4D5F2E55";
const char* const kListKey = "BC1EE7C8-FFA4-44DC-A540-D1A5FB77E863";

engine::Label* labelIn(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
        if (auto* label = labelIn(child)) return label;
    }
    return nullptr;
}

}  // namespace

void PrintTo(const TaskChange& change, std::ostream* out) {
    *out << change.type << "|" << change.key << "|" << change.value;
}

void PrintTo(const TaskRow& row, std::ostream* out) {
    *out << row.type << "|" << row.realized << "|" << row.rewarded;
}

void TaskFixture::SetUp() {
    HarnessTest::SetUp();
    engine::Settings settings;
    settings.storageKey = "TaskTestKey-00017";
    settings.serverHost = "server.test:1";
    engine::Settings::setCurrent(settings);
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    engine::Device::setLanguageCode("en");
    LocalLanguage::destroyInstance();
    Sync::destroyInstance();
    Task::destroyInstance();
    restart();
    uint32_t next = 12345;
    RandomDevice::setSource([next]() mutable { return next++; });
    Server::setServerTime(0);

    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "TaskRefresh", [this](engine::EventCustom*) { ++refreshEvents; });
}

void TaskFixture::TearDown() {
    engine::setAtomicWriteFaultHook({});
    RandomDevice::setSource({});
    Task::destroyInstance();
    Server::setServerTime(0);
    engine::Director::getInstance()->getScheduler()->unschedule("SyncInfo", server_timers::target());
    Sync::destroyInstance();
    restart();
    LocalLanguage::destroyInstance();
    engine::Device::setLanguageCode("");
    HarnessTest::TearDown();
}

void TaskFixture::restart() {
    Task::destroyInstance();
    Present::destroyInstance();
    InfoUtils::destroyInstance();
    engine::UserDefault::reset();
}

std::vector<TaskRow> TaskFixture::rows() {
    std::vector<TaskRow> out;
    for (const TaskInfo& info : task()->getTasks()) out.push_back({info.type, info.realized.value(), info.rewarded.value()});
    return out;
}

std::vector<TaskChange> TaskFixture::queued() {
    std::vector<TaskChange> changes;
    for (const SyncInfo& info : Sync::getInstance()->infos)
        changes.push_back({info.type, CommonUtils::decrypt(info.key.c_str()), CommonUtils::decrypt(info.value.c_str())});
    return changes;
}

bool TaskFixture::syncArmed() {
    return engine::Director::getInstance()->getScheduler()->isScheduled("SyncInfo", server_timers::target());
}

bool TaskFixture::saveArmed() {
    return engine::Director::getInstance()->getScheduler()->isScheduled("SaveTasks", Task::getInstance());
}

std::string TaskFixture::storedDay() { return InfoUtils::getInstance()->stringForKey(kStore, kDayKey); }

std::vector<std::string> TaskFixture::storedList() {
    std::vector<std::string> out;
    const engine::Value list = InfoUtils::getInstance()->valueForKey(kStore, kListKey);
    if (list.getType() != engine::Value::Type::VECTOR) return out;
    for (const engine::Value& entry : list.asValueVector()) out.push_back(CommonUtils::decrypt(entry.asString().c_str()));
    return out;
}

void TaskFixture::storeDay(int64_t day) {
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey(kStore, kDayKey, std::to_string(day)));
}

void TaskFixture::storeList(const std::vector<std::string>& entries) {
    engine::ValueVector list;
    for (const std::string& entry : entries) list.emplace_back(CommonUtils::encrypt(entry.c_str()));
    ASSERT_TRUE(InfoUtils::getInstance()->setValueForKey(kStore, kListKey, engine::Value(std::move(list))));
}

std::string TaskFixture::tipText() const {
    engine::Node* bar = findNode("MyGlobalTipsBar");
    engine::Label* label = bar ? labelIn(bar) : nullptr;
    return label ? label->getString() : "";
}

void TaskFixture::removeTip() const { scene()->removeChildByName("MyGlobalTipsBar"); }

unsigned TaskFixture::taskPresentReports() {
    for (const PresentInfo& info : Present::getInstance()->getPresents())
        if (info.type == TaskPresent) return info.realizedCount();
    return 0;
}
