/*
 * Prepares a clean player for the level-result tests and wraps the results model in plain values
 * that are easy to compare. SetUp and TearDown mirror each other around restart, which drops the
 * models and the stores held in memory, so the next access reads from the store again. Results and
 * chests are written and read as enciphered lists under "Passed".
 */
#include "tests/model_passed/PassedFixture.h"

#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "model/Achievement.h"
#include "model/NewbieTask.h"
#include "model/Present.h"
#include "model/Role.h"
#include "server/Server.h"
#include "server/SyncInfo.h"

// gtest finds this by argument lookup and prints a failing row in the form of the stored text,
// such as 0|2|1500.
void PrintTo(const ResultRow& row, std::ostream* out) {
    *out << row.levelIndex << "|" << row.stars << "|" << row.score;
}

void PassedFixture::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("PassedTestKey-017", writablePath());
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    model_test::useEnglish();
    Sync::destroyInstance();
    restart();
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addCustomEventListener("PassedChange", [this](engine::EventCustom*) { ++resultEvents; });
    dispatcher->addCustomEventListener("StarRewardedChange", [this](engine::EventCustom*) { ++chestEvents; });
}

void PassedFixture::TearDown() {
    model_test::allowStoreWrites();
    model_test::disarmSync();
    Server::setServerTime(0);
    Sync::destroyInstance();
    restart();
    model_test::dropEnglish();
    HarnessTest::TearDown();
}

// Winning a level also reaches achievements, beginner tasks and the role, so these models go
// together with the results; one left alive would carry its state into the next part of a test.
void PassedFixture::restart() {
    Passed::destroyInstance();
    Achievement::destroyInstance();
    NewbieTask::destroyInstance();
    Present::destroyInstance();
    Role::destroyInstance();
    model_test::forgetStores();
}

std::vector<ResultRow> PassedFixture::rows() {
    std::vector<ResultRow> out;
    // Unmasks the three counters into plain integers, in the model's own order.
    for (const PassedInfo& info : passed()->getPassed())
        out.push_back({info.levelIndex.value(), info.stars.value(), info.score.value()});
    return out;
}

std::vector<PassedChange> PassedFixture::queued() { return model_test::queuedChanges(); }

void PassedFixture::clearQueue() { model_test::clearQueue(); }

std::vector<std::string> PassedFixture::storedList(const std::string& key) {
    return model_test::decipheredList(InfoUtils::getInstance()->valueForKey("Passed", key));
}

void PassedFixture::storeList(const std::string& key, const std::vector<std::string>& plainTexts) {
    // If the write fails, the ASSERT ends this helper but not the test that called it.
    ASSERT_TRUE(InfoUtils::getInstance()->setValueForKey("Passed", key, engine::Value(model_test::encipheredList(plainTexts))));
}

void PassedFixture::failStoreWrites() { model_test::failStoreWrites(); }
