/*
 * Gives reload tests a clean process-wide state, pushes a reply text through the reload and logs
 * the events the models send. SetUp() chooses the store key, folder and assets before restart()
 * drops the singletons, so the models built next read from the new stores. reload() goes from text
 * to ServerReply to LoadedCopy to reloadWholeState(), each step needing the one before.
 */
#include "tests/server_reload/ReloadFixture.h"

#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/platform/JavaBridge.h"
#include "model/Achievement.h"
#include "model/NewbieTask.h"
#include "model/Passed.h"
#include "model/Present.h"
#include "model/Props.h"
#include "model/Role.h"
#include "model/Task.h"
#include "server/Server.h"
#include "server/ServerReply.h"
#include "server/ServerStateReload.h"
#include "server/SyncInfo.h"
#include "tests/support/ModelTestSupport.h"

void ReloadFixture::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("ReloadTestKey-031", writablePath());
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    engine::Device::setLanguageCode("en");
    restart();
}

void ReloadFixture::TearDown() {
    model_test::disarmSync();
    // The dispatcher outlives the fixture and the callbacks capture `this`, so a listener left
    // behind would write into a dead object when a later test changes a model.
    for (engine::EventListenerCustom* listener : listeners)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    listeners.clear();
    Server::setServerTime(0);
    restart();
    engine::Device::setLanguageCode("");
    HarnessTest::TearDown();
}

// Models and store memory have to go together: if the stores kept their memory, a check after
// restart() could pass on values that never reached the disk.
void ReloadFixture::restart() {
    Achievement::destroyInstance();
    NewbieTask::destroyInstance();
    Present::destroyInstance();
    Role::destroyInstance();
    Passed::destroyInstance();
    Task::destroyInstance();
    Sync::destroyInstance();
    LocalLanguage::destroyInstance();
    model_test::forgetStores();
}

void ReloadFixture::reload(const std::string& replyText) {
    const std::optional<ServerReply> reply = ServerReply::parse(replyText);
    // A failed ASSERT here returns from this helper only. The overwrite is skipped and the test is
    // marked as failed, but the calling test carries on.
    ASSERT_TRUE(reply);
    const std::optional<loaded_copy::LoadedCopy> copy = loaded_copy::read(reply->object());
    ASSERT_TRUE(copy);
    reloadWholeState(*copy);
}

size_t ReloadFixture::queued() { return Sync::getInstance()->infos.size(); }

void ReloadFixture::listenToModelEvents() {
    std::vector<std::pair<std::string, std::string>> names;   // (event, as logged)
    for (const char* name : {"AchievementChange", "FishingChange", "NewbieTaskChange", "PresentChange", "TrainingChange",
                             "LotteryChange", "CkeckInChange", "TaskRefresh", "LifeChange", "PassedChange",
                             "StarRewardedChange", "RoleInfoChange"})
        names.push_back({name, name});
    // Item events are named by the items' storage keys.
    const std::pair<PropsType, const char*> items[] = {{Coin, "Coin"},     {Diamond, "Diamond"}, {Light, "Light"},
                                                       {Harvest, "Harvest"}, {Anchor, "Anchor"},  {Net, "Net"}};
    for (const auto& [kind, shown] : items) names.push_back({Props::getTheKey(kind), shown});
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const auto& [name, shown] : names) {
        // The capture copies the shown name, because `names` is gone by the time an event fires.
        listeners.push_back(dispatcher->addCustomEventListener(
            name, [this, shown = shown](engine::EventCustom*) { events.push_back(shown); }));
    }
}
