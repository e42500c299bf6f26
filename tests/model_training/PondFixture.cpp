#include "tests/model_training/PondFixture.h"

#include <memory>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "model/Achievement.h"
#include "model/NewbieTask.h"
#include "model/Role.h"
#include "model/Task.h"
#include "server/Server.h"
#include "server/ServerTimers.h"
#include "server/SyncInfo.h"

void PrintTo(const QueuedChange& change, std::ostream* out) {
    *out << change.type << "|" << change.key << "|" << change.value;
}

void PondFixture::SetUp() {
    HarnessTest::SetUp();
    engine::Settings settings;
    settings.storageKey = "PondTestKey-00017";
    settings.serverHost = "server.test:1";
    engine::Settings::setCurrent(settings);
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    Sync::destroyInstance();
    restart();
    Server::setServerTime(0);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("TrainingChange", [this](engine::EventCustom*) { ++trainingEvents; });
    dispatcher->addCustomEventListener("FishingChange", [this](engine::EventCustom*) { ++fishingEvents; });
}

void PondFixture::TearDown() {
    engine::setAtomicWriteFaultHook({});
    engine::Director::getInstance()->getScheduler()->unschedule("SyncInfo", server_timers::target());
    Server::setServerTime(0);
    Sync::destroyInstance();
    restart();
    HarnessTest::TearDown();
}

void PondFixture::restart() {
    Achievement::destroyInstance();
    NewbieTask::destroyInstance();
    Task::destroyInstance();
    Role::destroyInstance();
    InfoUtils::destroyInstance();
    engine::UserDefault::reset();
}

std::vector<QueuedChange> PondFixture::queued(int type) {
    std::vector<QueuedChange> changes;
    for (const SyncInfo& info : Sync::getInstance()->infos) {
        if (info.type != type) continue;
        changes.push_back({info.type, CommonUtils::decrypt(info.key.c_str()), CommonUtils::decrypt(info.value.c_str())});
    }
    return changes;
}

void PondFixture::clearQueue() {
    Sync::getInstance()->infos.clear();
    Sync::getInstance()->saveInfos();
}

void PondFixture::failStoreWritesAfter(int writes) {
    // How many file renames one store write takes, measured rather than assumed.
    int renames = 0;
    engine::setAtomicWriteFaultHook([&renames](engine::AtomicWriteStep step) {
        if (step == engine::AtomicWriteStep::RENAME) ++renames;
        return true;
    });
    InfoUtils::getInstance()->setStringForKey("Fishing", "probe", "1");
    auto allowed = std::make_shared<int>(renames * writes);
    engine::setAtomicWriteFaultHook([allowed](engine::AtomicWriteStep step) {
        if (step != engine::AtomicWriteStep::RENAME) return true;
        return (*allowed)-- > 0;
    });
}

std::string PondFixture::storedText(const std::string& store, const std::string& key) {
    return InfoUtils::getInstance()->stringForKey(store, key);
}

void PondFixture::storeText(const std::string& store, const std::string& key, const std::string& text) {
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey(store, key, text));
}
