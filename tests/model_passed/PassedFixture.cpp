#include "tests/model_passed/PassedFixture.h"

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/JavaBridge.h"
#include "model/Achievement.h"
#include "model/NewbieTask.h"
#include "model/Present.h"
#include "model/Role.h"
#include "server/Server.h"
#include "server/ServerTimers.h"
#include "server/SyncInfo.h"

void PrintTo(const PassedChange& change, std::ostream* out) {
    *out << change.type << "|" << change.key << "|" << change.value;
}

void PrintTo(const ResultRow& row, std::ostream* out) {
    *out << row.levelIndex << "|" << row.stars << "|" << row.score;
}

void PassedFixture::SetUp() {
    HarnessTest::SetUp();
    engine::Settings settings;
    settings.storageKey = "PassedTestKey-017";
    settings.serverHost = "server.test:1";
    engine::Settings::setCurrent(settings);
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    engine::Device::setLanguageCode("en");
    LocalLanguage::destroyInstance();
    Sync::destroyInstance();
    restart();
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("PassedChange", [this](engine::EventCustom*) { ++resultEvents; });
    dispatcher->addCustomEventListener("StarRewardedChange", [this](engine::EventCustom*) { ++chestEvents; });
}

void PassedFixture::TearDown() {
    engine::setAtomicWriteFaultHook({});
    engine::Director::getInstance()->getScheduler()->unschedule("SyncInfo", server_timers::target());
    Server::setServerTime(0);
    Sync::destroyInstance();
    restart();
    LocalLanguage::destroyInstance();
    engine::Device::setLanguageCode("");
    HarnessTest::TearDown();
}

void PassedFixture::restart() {
    Passed::destroyInstance();
    Achievement::destroyInstance();
    NewbieTask::destroyInstance();
    Present::destroyInstance();
    Role::destroyInstance();
    InfoUtils::destroyInstance();
    engine::UserDefault::reset();
}

std::vector<ResultRow> PassedFixture::rows() {
    std::vector<ResultRow> out;
    for (const PassedInfo& info : passed()->getPassed())
        out.push_back({info.levelIndex.value(), info.stars.value(), info.score.value()});
    return out;
}

std::vector<PassedChange> PassedFixture::queued() {
    std::vector<PassedChange> changes;
    for (const SyncInfo& info : Sync::getInstance()->infos)
        changes.push_back({info.type, CommonUtils::decrypt(info.key.c_str()), CommonUtils::decrypt(info.value.c_str())});
    return changes;
}

void PassedFixture::clearQueue() {
    Sync::getInstance()->infos.clear();
    Sync::getInstance()->saveInfos();
}

std::vector<std::string> PassedFixture::storedList(const std::string& key) {
    std::vector<std::string> entries;
    const engine::Value list = InfoUtils::getInstance()->valueForKey("Passed", key);
    if (list.getType() != engine::Value::Type::VECTOR) return entries;
    for (const engine::Value& entry : list.asValueVector())
        entries.push_back(CommonUtils::decrypt(entry.asString().c_str()));
    return entries;
}

void PassedFixture::storeList(const std::string& key, const std::vector<std::string>& plainTexts) {
    engine::ValueVector entries;
    for (const std::string& text : plainTexts) entries.emplace_back(CommonUtils::encrypt(text.c_str()));
    ASSERT_TRUE(InfoUtils::getInstance()->setValueForKey("Passed", key, engine::Value(std::move(entries))));
}

void PassedFixture::failStoreWrites() {
    engine::setAtomicWriteFaultHook([](engine::AtomicWriteStep step) { return step != engine::AtomicWriteStep::RENAME; });
}
