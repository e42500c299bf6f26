#include "tests/model_achievement/AchievementFixture.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scheduler.h"
#include "engine/core/Value.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "model/NewbieTask.h"
#include "model/Present.h"
#include "server/Server.h"
#include "server/ServerTimers.h"
#include "server/SyncInfo.h"

namespace {

const char* const kStore = "Achievement";
const char* const kRecordsKey = "FAAEE7EA-3BFA-49B7-8307-FAAEDFBCB967";

engine::Label* labelIn(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
        if (auto* label = labelIn(child)) return label;
    }
    return nullptr;
}

}  // namespace

void PrintTo(const AchievementChange& change, std::ostream* out) {
    *out << change.type << "|" << change.key << "|" << change.value;
}

void AchievementFixture::SetUp() {
    HarnessTest::SetUp();
    engine::Settings settings;
    settings.storageKey = "AchieveTestKey-17";
    settings.serverHost = "server.test:1";
    engine::Settings::setCurrent(settings);
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    engine::Device::setLanguageCode("en");
    LocalLanguage::destroyInstance();
    Sync::destroyInstance();
    restart();

    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "AchievementChange", [this](engine::EventCustom*) { ++changeEvents; });
}

void AchievementFixture::TearDown() {
    Server::setServerTime(0);
    disarmSync();
    Sync::destroyInstance();
    restart();
    LocalLanguage::destroyInstance();
    engine::Device::setLanguageCode("");
    HarnessTest::TearDown();
}

void AchievementFixture::restart() {
    Achievement::destroyInstance();
    NewbieTask::destroyInstance();
    Present::destroyInstance();
    InfoUtils::destroyInstance();
    engine::UserDefault::reset();
}

int AchievementFixture::realized(AchievementType type) {
    return model()->getAchievements().at(type - 1).realized.value();
}

int AchievementFixture::rewarded(AchievementType type) {
    return model()->getAchievements().at(type - 1).rewarded.value();
}

std::vector<AchievementChange> AchievementFixture::queued(std::initializer_list<int> types) {
    std::vector<AchievementChange> changes;
    for (const SyncInfo& info : Sync::getInstance()->infos)
        if (std::find(types.begin(), types.end(), info.type) != types.end())
            changes.push_back({info.type, CommonUtils::decrypt(info.key.c_str()), CommonUtils::decrypt(info.value.c_str())});
    return changes;
}

void AchievementFixture::clearQueue() {
    Sync::getInstance()->infos.clear();
    Sync::getInstance()->saveInfos();
}

bool AchievementFixture::syncArmed() {
    return engine::Director::getInstance()->getScheduler()->isScheduled("SyncInfo", server_timers::target());
}

void AchievementFixture::disarmSync() {
    engine::Director::getInstance()->getScheduler()->unschedule("SyncInfo", server_timers::target());
}

std::vector<std::string> AchievementFixture::storedRecords() {
    std::vector<std::string> entries;
    engine::Value stored = InfoUtils::getInstance()->valueForKey(kStore, kRecordsKey);
    if (stored.getType() != engine::Value::Type::VECTOR) return entries;
    for (const engine::Value& entry : stored.asValueVector())
        entries.push_back(CommonUtils::decrypt(entry.asString().c_str()));
    return entries;
}

void AchievementFixture::storeRecords(const std::vector<std::string>& plainEntries) {
    engine::ValueVector entries;
    for (const std::string& entry : plainEntries) entries.emplace_back(CommonUtils::encrypt(entry.c_str()));
    ASSERT_TRUE(InfoUtils::getInstance()->setValueForKey(kStore, kRecordsKey, engine::Value(std::move(entries))));
}

std::string AchievementFixture::tipText() const {
    engine::Node* bar = findNode("MyGlobalTipsBar");
    engine::Label* label = bar ? labelIn(bar) : nullptr;
    return label ? label->getString() : "";
}

void AchievementFixture::dismissTip() { scene()->removeChildByName("MyGlobalTipsBar"); }

unsigned AchievementFixture::presentReports() {
    for (const PresentInfo& info : Present::getInstance()->getPresents())
        if (info.type == AchievementPresent) return info.realizedCount();
    return 0;
}
