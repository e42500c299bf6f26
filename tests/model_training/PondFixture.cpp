/*
 * Builds and clears away the state around a pond or training test. SetUp chooses the stores before
 * restart drops the models, so that models created afterwards start from those stores, and it
 * begins to count events last. The remaining helpers read or disturb the queue and the stores
 * through model_test and InfoUtils.
 */
#include "tests/model_training/PondFixture.h"

#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "model/Achievement.h"
#include "model/NewbieTask.h"
#include "model/Role.h"
#include "model/Task.h"
#include "server/Server.h"
#include "server/SyncInfo.h"

void PondFixture::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("PondTestKey-00017", writablePath());
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    Sync::destroyInstance();
    restart();
    // Zero stands for a server clock that is not known; a test sets the time it needs.
    Server::setServerTime(0);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("TrainingChange", [this](engine::EventCustom*) { ++trainingEvents; });
    dispatcher->addCustomEventListener("FishingChange", [this](engine::EventCustom*) { ++fishingEvents; });
}

void PondFixture::TearDown() {
    // Lifted first, so that a write fault left on by a test that stopped early cannot reach the
    // steps below.
    model_test::allowStoreWrites();
    model_test::disarmSync();
    Server::setServerTime(0);
    Sync::destroyInstance();
    restart();
    HarnessTest::TearDown();
}

// The server clock and the Sync instance are left alone, so a test can go on at the same moment.
void PondFixture::restart() {
    Achievement::destroyInstance();
    NewbieTask::destroyInstance();
    Task::destroyInstance();
    Role::destroyInstance();
    model_test::forgetStores();
}

std::vector<QueuedChange> PondFixture::queued(int type) {
    std::vector<QueuedChange> changes;
    for (const QueuedChange& change : model_test::queuedChanges())
        if (change.type == type) changes.push_back(change);
    return changes;
}

void PondFixture::clearQueue() { model_test::clearQueue(); }

void PondFixture::failStoreWritesAfter(int writes) { model_test::failStoreWritesAfter("Fishing", writes); }

std::string PondFixture::storedText(const std::string& store, const std::string& key) {
    return InfoUtils::getInstance()->stringForKey(store, key);
}

void PondFixture::storeText(const std::string& store, const std::string& key, const std::string& text) {
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey(store, key, text));
}
