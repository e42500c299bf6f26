/*
 * Sets up the state that beginner-task and present tests start from, and gives them shortcuts to
 * the store, the change queue and the clock. SetUp runs the harness first, then prepares stores,
 * assets and English texts, and only then drops the models, so that the next access builds them on
 * that state. Two listeners count the change events in members, which begin at 0 because gtest
 * makes a new fixture object for each test.
 */
#include "tests/model_newbie/ProgressFixture.h"

#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "model/NewbieTask.h"
#include "model/Present.h"
#include "server/Server.h"
#include "server/SyncInfo.h"

void ProgressFixture::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("NewbieTestKey-017", writablePath());
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    model_test::useEnglish();
    Sync::destroyInstance();
    restart();
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("NewbieTaskChange", [this](engine::EventCustom*) { ++newbieEvents; });
    dispatcher->addCustomEventListener("PresentChange", [this](engine::EventCustom*) { ++presentEvents; });
}

void ProgressFixture::TearDown() {
    // A test may end with write failures still switched on, so they are lifted before the rest of
    // the cleanup.
    model_test::allowStoreWrites();
    model_test::disarmSync();
    Server::setServerTime(0);
    Sync::destroyInstance();
    restart();
    model_test::dropEnglish();
    HarnessTest::TearDown();
}

void ProgressFixture::restart() {
    NewbieTask::destroyInstance();
    Present::destroyInstance();
    model_test::forgetStores();
}

std::vector<QueuedChange> ProgressFixture::queued() { return model_test::queuedChanges(); }

void ProgressFixture::clearQueue() { model_test::clearQueue(); }

void ProgressFixture::setClock(int64_t serverTime, int64_t joinTime) {
    Server::setServerTime(serverTime);
    // A failed ASSERT leaves just this helper: the queue is then not cleared and the calling test
    // runs on, marked as failed.
    ASSERT_TRUE(Server::setJoinTime(joinTime));
    // Drops anything the clock change queued, so a test finds its own changes alone.
    clearQueue();
}

std::vector<std::string> ProgressFixture::storedList(const std::string& key) {
    return model_test::decipheredList(InfoUtils::getInstance()->valueForKey("Player", key));
}

void ProgressFixture::storeList(const std::string& key, const engine::ValueVector& entries) {
    ASSERT_TRUE(InfoUtils::getInstance()->setValueForKey("Player", key, engine::Value(entries)));
}

std::string ProgressFixture::storedText(const std::string& key) {
    return InfoUtils::getInstance()->stringForKey("Player", key);
}

void ProgressFixture::failStoreWritesAfter(int writes) { model_test::failStoreWritesAfter("Player", writes); }

std::string ProgressFixture::tipText() const { return model_test::noticeText(scene()); }
