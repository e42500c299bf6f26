/*
 * Gives each role test a fresh model over freshly opened stores, and records what the model
 * reports. SetUp prepares the stores and language before it drops the old Role instance, then
 * hooks the event and the three links to the fixture's counters. TearDown unhooks the links first,
 * then drops the model and stores again.
 */
#include "tests/model_role/RoleFixture.h"

#include "common/InfoUtils.h"
#include "common/RandomDevice.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "model/RoleLinks.h"
#include "server/SyncInfo.h"

void RoleFixture::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("RoleTestKey-00017", writablePath());
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    model_test::useEnglish();
    Sync::destroyInstance();
    restart();

    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "RoleInfoChange", [this](engine::EventCustom*) { ++roleEvents; });
    RoleLinks::setPlayerLevelReached([this](int level) { levelsReached.push_back(level); });
    RoleLinks::setUnlockedRolesCounted([this](int count) { unlockedCounts.push_back(count); });
    RoleLinks::setRoleUpgraded([this] { ++upgrades; });
}

void RoleFixture::TearDown() {
    // The callbacks set in SetUp capture this fixture, so they are replaced with empty ones before
    // it goes away.
    RoleLinks::setPlayerLevelReached({});
    RoleLinks::setUnlockedRolesCounted({});
    RoleLinks::setRoleUpgraded({});
    RandomDevice::setSource({});
    disarmSync();
    Sync::destroyInstance();
    restart();
    model_test::dropEnglish();
    HarnessTest::TearDown();
}

// Both go together: a surviving Role instance would still answer with its own values instead of
// reading the store again.
void RoleFixture::restart() {
    Role::destroyInstance();
    model_test::forgetStores();
}

std::vector<RoleChange> RoleFixture::queued() { return model_test::queuedChanges(); }

void RoleFixture::clearQueue() { model_test::clearQueue(); }

bool RoleFixture::syncArmed() { return model_test::syncArmed(); }

void RoleFixture::disarmSync() { model_test::disarmSync(); }

std::string RoleFixture::stored(const std::string& key) {
    return InfoUtils::getInstance()->stringForKey("Role", key);
}

void RoleFixture::storeText(const std::string& key, const std::string& text) {
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey("Role", key, text));
}

std::string RoleFixture::tipText() const { return model_test::noticeText(scene()); }
