#include "tests/model_life/LifeFixture.h"

#include <ostream>

#include "common/CommonUtils.h"
#include "common/DeviceClock.h"
#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "model/Life.h"
#include "server/Server.h"
#include "server/ServerTimers.h"
#include "server/SyncInfo.h"

const std::string kFullLivesKey = "ECDA3A7F-6BFA-4676-AEFF-920AB7A9F31D";
const std::string kExtraLivesKey = "CC5DEB0B-6C31-42B9-AF0F-918545AA147E";
const std::string kInfiniteKey = "E134784E-F699-40DD-B333-9D26F509F427";
const std::string kFastFullKey = "DD105336-2FF4-46BB-8BF4-D5D76115572D";

void PrintTo(const QueuedChange& change, std::ostream* out) {
    *out << change.type << "|" << change.key << "|" << change.value;
}

namespace {
// The one-shot purchase flags live for the whole process: each test starts with them down.
void lowerPurchaseFlags() {
    Life::justPurchasedInfinite();
    Life::justPurchasedFastFull();
}
}  // namespace

void LifeFixture::SetUp() {
    HarnessTest::SetUp();
    engine::Settings settings;
    settings.storageKey = "LifeTestKey-00017";
    settings.serverHost = "server.test:1";
    engine::Settings::setCurrent(settings);
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    restart();
    Sync::destroyInstance();
    Server::setServerTime(0);
    DeviceClock::setSource([this] { return int64_t(deviceNow); });
    lowerPurchaseFlags();
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "LifeChange", [this](engine::EventCustom*) { ++lifeEvents; });
}

void LifeFixture::TearDown() {
    engine::setAtomicWriteFaultHook({});
    engine::Director::getInstance()->getScheduler()->unschedule("SyncInfo", server_timers::target());
    Server::setServerTime(0);
    DeviceClock::setSource({});
    lowerPurchaseFlags();
    Sync::destroyInstance();
    restart();
    HarnessTest::TearDown();
}

std::vector<QueuedChange> LifeFixture::queued() {
    std::vector<QueuedChange> changes;
    for (const SyncInfo& info : Sync::getInstance()->infos) {
        changes.push_back({info.type, CommonUtils::decrypt(info.key.c_str()), CommonUtils::decrypt(info.value.c_str())});
    }
    return changes;
}

void LifeFixture::clearQueue() {
    Sync::getInstance()->infos.clear();
    engine::Director::getInstance()->getScheduler()->unschedule("SyncInfo", server_timers::target());
}

bool LifeFixture::syncArmed() {
    return engine::Director::getInstance()->getScheduler()->isScheduled("SyncInfo", server_timers::target());
}

void LifeFixture::restart() {
    InfoUtils::destroyInstance();
    engine::UserDefault::reset();
}

void LifeFixture::storeText(const std::string& key, const std::string& text) {
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey("Player", key, text));
}

std::string LifeFixture::fullLivesText() { return InfoUtils::getInstance()->stringForKey("Player", kFullLivesKey); }
