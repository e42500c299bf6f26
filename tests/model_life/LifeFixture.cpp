/*
 * Brings the lives model to a known state around a test and lets the test see what the model
 * stored, queued and announced. SetUp and TearDown both reset the process-wide pieces: the stores,
 * the Sync instance, the two clocks and the purchase flags. In between, a test moves deviceNow,
 * which the installed clock source reads, and checks lifeEvents, which the listener counts up.
 */
#include "tests/model_life/LifeFixture.h"

#include "common/DeviceClock.h"
#include "common/InfoUtils.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "model/Life.h"
#include "server/Server.h"
#include "server/SyncInfo.h"

const std::string kFullLivesKey = "ECDA3A7F-6BFA-4676-AEFF-920AB7A9F31D";
const std::string kExtraLivesKey = "CC5DEB0B-6C31-42B9-AF0F-918545AA147E";
const std::string kInfiniteKey = "E134784E-F699-40DD-B333-9D26F509F427";
const std::string kFastFullKey = "DD105336-2FF4-46BB-8BF4-D5D76115572D";

namespace {
// The one-shot purchase flags live for the whole process: each test starts with them down.
void lowerPurchaseFlags() {
    // Reading a flag also lowers it, so calling both and dropping the answers is the whole reset.
    Life::justPurchasedInfinite();
    Life::justPurchasedFastFull();
}
}  // namespace

void LifeFixture::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("LifeTestKey-00017", writablePath());
    restart();
    Sync::destroyInstance();
    Server::setServerTime(0);
    // The source reads the member at each call, so a test moves time just by changing deviceNow.
    // It holds this, so TearDown has to take it out again.
    DeviceClock::setSource([this] { return int64_t(deviceNow); });
    lowerPurchaseFlags();
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "LifeChange", [this](engine::EventCustom*) { ++lifeEvents; });
}

void LifeFixture::TearDown() {
    model_test::allowStoreWrites();
    model_test::disarmSync();
    Server::setServerTime(0);
    DeviceClock::setSource({});
    lowerPurchaseFlags();
    Sync::destroyInstance();
    restart();
    HarnessTest::TearDown();
}

std::vector<QueuedChange> LifeFixture::queued() { return model_test::queuedChanges(); }

void LifeFixture::clearQueue() {
    // Queue and armed synchronisation go together, so later checks of queued() and syncArmed() see
    // what the test did after this point.
    Sync::getInstance()->infos.clear();
    model_test::disarmSync();
}

bool LifeFixture::syncArmed() { return model_test::syncArmed(); }

void LifeFixture::restart() { model_test::forgetStores(); }

void LifeFixture::storeText(const std::string& key, const std::string& text) {
    // A failed ASSERT leaves this helper but not the test that called it, which runs on with the
    // failure recorded.
    ASSERT_TRUE(InfoUtils::getInstance()->setStringForKey("Player", key, text));
}

std::string LifeFixture::fullLivesText() { return InfoUtils::getInstance()->stringForKey("Player", kFullLivesKey); }
