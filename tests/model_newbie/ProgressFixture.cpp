#include "tests/model_newbie/ProgressFixture.h"

#include <memory>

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
#include "engine/scene/Label.h"
#include "model/NewbieTask.h"
#include "model/Present.h"
#include "server/Server.h"
#include "server/ServerTimers.h"
#include "server/SyncInfo.h"

void PrintTo(const QueuedChange& change, std::ostream* out) {
    *out << change.type << "|" << change.key << "|" << change.value;
}

void ProgressFixture::SetUp() {
    HarnessTest::SetUp();
    engine::Settings settings;
    settings.storageKey = "NewbieTestKey-017";
    settings.serverHost = "server.test:1";
    engine::Settings::setCurrent(settings);
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    engine::Device::setLanguageCode("en");
    LocalLanguage::destroyInstance();
    Sync::destroyInstance();
    restart();
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("NewbieTaskChange", [this](engine::EventCustom*) { ++newbieEvents; });
    dispatcher->addCustomEventListener("PresentChange", [this](engine::EventCustom*) { ++presentEvents; });
}

void ProgressFixture::TearDown() {
    engine::setAtomicWriteFaultHook({});
    engine::Director::getInstance()->getScheduler()->unschedule("SyncInfo", server_timers::target());
    Server::setServerTime(0);
    Sync::destroyInstance();
    restart();
    LocalLanguage::destroyInstance();
    engine::Device::setLanguageCode("");
    HarnessTest::TearDown();
}

void ProgressFixture::restart() {
    NewbieTask::destroyInstance();
    Present::destroyInstance();
    InfoUtils::destroyInstance();
    engine::UserDefault::reset();
}

std::vector<QueuedChange> ProgressFixture::queued() {
    std::vector<QueuedChange> changes;
    for (const SyncInfo& info : Sync::getInstance()->infos)
        changes.push_back({info.type, CommonUtils::decrypt(info.key.c_str()), CommonUtils::decrypt(info.value.c_str())});
    return changes;
}

void ProgressFixture::clearQueue() {
    Sync::getInstance()->infos.clear();
    Sync::getInstance()->saveInfos();
}

void ProgressFixture::setClock(int64_t serverTime, int64_t joinTime) {
    Server::setServerTime(serverTime);
    ASSERT_TRUE(Server::setJoinTime(joinTime));
    clearQueue();
}

std::vector<std::string> ProgressFixture::storedList(const std::string& key) {
    std::vector<std::string> entries;
    const engine::Value list = InfoUtils::getInstance()->valueForKey("Player", key);
    for (const engine::Value& entry : list.asValueVector())
        entries.push_back(CommonUtils::decrypt(entry.asString().c_str()));
    return entries;
}

void ProgressFixture::storeList(const std::string& key, const engine::ValueVector& entries) {
    ASSERT_TRUE(InfoUtils::getInstance()->setValueForKey("Player", key, engine::Value(entries)));
}

std::string ProgressFixture::storedText(const std::string& key) {
    return InfoUtils::getInstance()->stringForKey("Player", key);
}

void ProgressFixture::failStoreWritesAfter(int writes) {
    // How many file renames one store write takes, measured rather than assumed.
    int renames = 0;
    engine::setAtomicWriteFaultHook([&renames](engine::AtomicWriteStep step) {
        if (step == engine::AtomicWriteStep::RENAME) ++renames;
        return true;
    });
    InfoUtils::getInstance()->setStringForKey("Player", "probe", "1");
    auto allowed = std::make_shared<int>(renames * writes);
    engine::setAtomicWriteFaultHook([allowed](engine::AtomicWriteStep step) {
        if (step != engine::AtomicWriteStep::RENAME) return true;
        return (*allowed)-- > 0;
    });
}

namespace {

engine::Label* labelIn(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
        if (auto* label = labelIn(child)) return label;
    }
    return nullptr;
}

}  // namespace

std::string ProgressFixture::tipText() const {
    engine::Node* bar = findNode("MyGlobalTipsBar");
    engine::Label* label = bar ? labelIn(bar) : nullptr;
    return label ? label->getString() : "";
}
