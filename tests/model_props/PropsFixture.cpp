#include "tests/model_props/PropsFixture.h"

#include <ostream>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "model/Props.h"
#include "model/PropsLinks.h"
#include "model/Role.h"
#include "server/Server.h"
#include "server/ServerTimers.h"
#include "server/SyncInfo.h"

void PrintTo(const QueuedChange& change, std::ostream* out) {
    *out << change.type << "|" << change.key << "|" << change.value;
}

void PropsFixture::SetUp() {
    HarnessTest::SetUp();
    engine::Settings settings;
    settings.storageKey = "PropsTestKey-0017";
    settings.serverHost = "server.test:1";
    engine::Settings::setCurrent(settings);
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    restart();
    Sync::destroyInstance();
    Role::destroyInstance();

    for (int kind = 0; kind <= 50; ++kind) {
        const std::string key = Props::getTheKey(static_cast<PropsType>(kind));
        if (key.empty()) continue;
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            key, [this, key](engine::EventCustom*) { events.push_back(key); });
    }
    PropsLinks::setBoosterUseCounter([this] { ++boosterUses; });
}

void PropsFixture::TearDown() {
    PropsLinks::setBoosterUseCounter({});
    engine::setAtomicWriteFaultHook({});
    engine::Director::getInstance()->getScheduler()->unschedule("SyncInfo", server_timers::target());
    Sync::destroyInstance();
    Role::destroyInstance();
    restart();
    HarnessTest::TearDown();
}

std::vector<QueuedChange> PropsFixture::queued() {
    std::vector<QueuedChange> changes;
    for (const SyncInfo& info : Sync::getInstance()->infos) {
        changes.push_back({info.type, CommonUtils::decrypt(info.key.c_str()), CommonUtils::decrypt(info.value.c_str())});
    }
    return changes;
}

bool PropsFixture::syncArmed() {
    return engine::Director::getInstance()->getScheduler()->isScheduled("SyncInfo", server_timers::target());
}

void PropsFixture::restart() {
    InfoUtils::destroyInstance();
    engine::UserDefault::reset();
}

void PropsFixture::storeText(PropsType type, const std::string& text) {
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey("Props", Props::getTheKey(type), text));
}

int PropsFixture::fragmentsHeld() {
    int held = 0;
    for (RoleType role : {TargetRole, ScoreRole, BossRole, MoveRole, TimeRole}) held += Role::getInstance()->getRoleFragment(role);
    return held;
}
