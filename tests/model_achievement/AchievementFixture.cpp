/*
 * Gives each achievement test a clean player and lets it work with plain values while the real
 * models, stores and change queue run underneath. Stores, key and language are chosen first, then
 * restart drops the models so that their next use reads those stores. Record entries pass through
 * the test cipher in both directions, so tests write and compare text such as "1|14|2". The
 * fixture itself holds only the event counter; the rest lives in singletons, which is why teardown
 * resets them too.
 */
#include "tests/model_achievement/AchievementFixture.h"

#include <algorithm>

#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "model/NewbieTask.h"
#include "model/Present.h"
#include "server/Server.h"
#include "server/SyncInfo.h"

namespace {

const char* const kStore = "Achievement";
const char* const kRecordsKey = "FAAEE7EA-3BFA-49B7-8307-FAAEDFBCB967";

}  // namespace

void AchievementFixture::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("AchieveTestKey-17", writablePath());
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    model_test::useEnglish();
    Sync::destroyInstance();
    restart();

    // Added after the restart, so the count covers only what the test itself triggers.
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "AchievementChange", [this](engine::EventCustom*) { ++changeEvents; });
}

void AchievementFixture::TearDown() {
    // The server time outlives the fixture, and a value set by one test would reach the next.
    Server::setServerTime(0);
    disarmSync();
    Sync::destroyInstance();
    restart();
    model_test::dropEnglish();
    HarnessTest::TearDown();
}

// Progress not yet saved is lost here, which is how tests tell stored values from those in memory.
// References into the old models end with it.
void AchievementFixture::restart() {
    Achievement::destroyInstance();
    NewbieTask::destroyInstance();
    Present::destroyInstance();
    model_test::forgetStores();
}

int AchievementFixture::realized(AchievementType type) {
    // Types start at 1 and the list at 0, so type 11 reads index 10. A type outside the list makes
    // at() throw.
    return model()->getAchievements().at(type - 1).realized.value();
}

int AchievementFixture::rewarded(AchievementType type) {
    return model()->getAchievements().at(type - 1).rewarded.value();
}

std::vector<AchievementChange> AchievementFixture::queued(std::initializer_list<int> types) {
    std::vector<AchievementChange> changes;
    for (const AchievementChange& change : model_test::queuedChanges())
        if (std::find(types.begin(), types.end(), change.type) != types.end()) changes.push_back(change);
    return changes;
}

void AchievementFixture::clearQueue() { model_test::clearQueue(); }

bool AchievementFixture::syncArmed() { return model_test::syncArmed(); }

void AchievementFixture::disarmSync() { model_test::disarmSync(); }

std::vector<std::string> AchievementFixture::storedRecords() {
    return model_test::decipheredList(InfoUtils::getInstance()->valueForKey(kStore, kRecordsKey));
}

void AchievementFixture::storeRecords(const std::vector<std::string>& plainEntries) {
    ASSERT_TRUE(InfoUtils::getInstance()->setValueForKey(kStore, kRecordsKey,
                                                        engine::Value(model_test::encipheredList(plainEntries))));
}

std::string AchievementFixture::tipText() const { return model_test::noticeText(scene()); }

void AchievementFixture::dismissTip() { scene()->removeChildByName("MyGlobalTipsBar"); }

unsigned AchievementFixture::presentReports() {
    for (const PresentInfo& info : Present::getInstance()->getPresents())
        if (info.type == AchievementPresent) return info.realizedCount();
    return 0;
}
