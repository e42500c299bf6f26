#include "tests/model_role/RoleFixture.h"

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "common/RandomDevice.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Label.h"
#include "model/RoleLinks.h"
#include "server/ServerTimers.h"
#include "server/SyncInfo.h"

void PrintTo(const RoleChange& change, std::ostream* out) {
    *out << change.type << "|" << change.key << "|" << change.value;
}

void RoleFixture::SetUp() {
    HarnessTest::SetUp();
    engine::Settings settings;
    settings.storageKey = "RoleTestKey-00017";
    settings.serverHost = "server.test:1";
    engine::Settings::setCurrent(settings);
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    engine::Device::setLanguageCode("en");
    LocalLanguage::destroyInstance();
    Sync::destroyInstance();
    restart();

    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "RoleInfoChange", [this](engine::EventCustom*) { ++roleEvents; });
    RoleLinks::setPlayerLevelReached([this](int level) { levelsReached.push_back(level); });
    RoleLinks::setUnlockedRolesCounted([this](int count) { unlockedCounts.push_back(count); });
    RoleLinks::setRoleUpgraded([this] { ++upgrades; });
}

void RoleFixture::TearDown() {
    RoleLinks::setPlayerLevelReached({});
    RoleLinks::setUnlockedRolesCounted({});
    RoleLinks::setRoleUpgraded({});
    RandomDevice::setSource({});
    disarmSync();
    Sync::destroyInstance();
    restart();
    LocalLanguage::destroyInstance();
    engine::Device::setLanguageCode("");
    HarnessTest::TearDown();
}

void RoleFixture::restart() {
    Role::destroyInstance();
    InfoUtils::destroyInstance();
    engine::UserDefault::reset();
}

std::vector<RoleChange> RoleFixture::queued() {
    std::vector<RoleChange> changes;
    for (const SyncInfo& info : Sync::getInstance()->infos)
        changes.push_back({info.type, CommonUtils::decrypt(info.key.c_str()), CommonUtils::decrypt(info.value.c_str())});
    return changes;
}

void RoleFixture::clearQueue() {
    Sync::getInstance()->infos.clear();
    Sync::getInstance()->saveInfos();
}

bool RoleFixture::syncArmed() {
    return engine::Director::getInstance()->getScheduler()->isScheduled("SyncInfo", server_timers::target());
}

void RoleFixture::disarmSync() {
    engine::Director::getInstance()->getScheduler()->unschedule("SyncInfo", server_timers::target());
}

std::string RoleFixture::stored(const std::string& key) {
    return InfoUtils::getInstance()->stringForKey("Role", key);
}

void RoleFixture::storeText(const std::string& key, const std::string& text) {
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey("Role", key, text));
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

std::string RoleFixture::tipText() const {
    engine::Node* bar = findNode("MyGlobalTipsBar");
    engine::Label* label = bar ? labelIn(bar) : nullptr;
    return label ? label->getString() : "";
}
