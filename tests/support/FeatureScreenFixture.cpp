/*
 * Puts the player models, stores, clock, random source and sound into a known state around each
 * test, and reads the running scene for what it shows. SetUp creates the recording bridge, and
 * setVideoReady and bridgeCalls dereference it, so they work only between SetUp and TearDown. The
 * scene readers look at the node tree as it stands and run no frames, so a test steps frames
 * itself before it reads a change.
 */
#include "tests/support/FeatureScreenFixture.h"

#include "common/AudioEngine.h"
#include "common/QVAdsVideoDelegate.h"
#include "common/RandomDevice.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/Achievement.h"
#include "model/NewbieTask.h"
#include "model/Present.h"
#include "model/Props.h"
#include "model/Task.h"
#include "server/Server.h"
#include "server/SyncInfo.h"
#include "tests/support/ModelTestSupport.h"

using namespace engine;
using testing_support::RecordingBridge;

namespace {

// Searches depth first: a label child wins before its own subtree is entered, and the node passed
// in is never a candidate itself.
const Label* firstLabelIn(const Node* node) {
    for (Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<const Label*>(child)) return label;
        if (const Label* label = firstLabelIn(child)) return label;
    }
    return nullptr;
}

// The full reward display sits over everything at this z-order.
constexpr int kRewardDisplayZ = 999;

}  // namespace

// The base runs first because it makes the folder that writablePath() names, and the bridge must
// exist before setVideoReady talks to it.
void FeatureScreenFixture::SetUp() {
    HarnessTest::SetUp();
    model_test::useStores("DailyTestKey-0017", writablePath());
    model_test::useSourceAssets(MARIVELL_SOURCE_DIR);
    SpriteCatalog::getInstance()->reload();
    model_test::useEnglish();
    restart();
    uint32_t next = 777;
    // The lambda keeps its own copy of the counter, so successive draws give 777, 778, 779 and so
    // on, the same in each test.
    RandomDevice::setSource([next]() mutable { return next++; });
    Server::setServerTime(0);
    AudioEngine::end();
    audio->clearCalls();
    bridge = std::make_unique<RecordingBridge>("com/marivell/game/QVUtils");
    bridge->recordVoid({"videoLoad", "videoShow"});
    setVideoReady(false);
}

// Screens leave, and one frame runs, while the bridge is still there to take calls. The stores are
// forgotten before the base deletes their folder.
void FeatureScreenFixture::TearDown() {
    scene()->removeAllChildren();
    frames(1);
    bridge.reset();
    model_test::allowStoreWrites();
    model_test::disarmSync();
    RandomDevice::setSource({});
    Server::setServerTime(0);
    restart();
    model_test::dropEnglish();
    AudioEngine::end();
    HarnessTest::TearDown();
    SpriteCatalog::getInstance()->reload();
}

void FeatureScreenFixture::restart() {
    Task::destroyInstance();
    Achievement::destroyInstance();
    NewbieTask::destroyInstance();
    Present::destroyInstance();
    Sync::destroyInstance();
    QVAdsVideoDelegate::destroyInstance();
    model_test::forgetStores();
}

// changeNumOfProps takes a difference: with 3 held, a count of 5 passes +2 and a count of 0 passes
// -3.
void FeatureScreenFixture::hold(PropsType type, int count) {
    ASSERT_TRUE(Props::changeNumOfProps(type, count - Props::numOfProps(type), false));
}

void FeatureScreenFixture::setVideoReady(bool ready) { bridge->answer("videoIsReady", ready ? "1" : "0"); }

void FeatureScreenFixture::videoWatched() { QVAdsVideoDelegate::getInstance()->onCompleted(); }

size_t FeatureScreenFixture::bridgeCalls(const std::string& method) const {
    size_t count = 0;
    for (const RecordingBridge::Call& call : bridge->calls()) count += call.method == method;
    return count;
}

std::string FeatureScreenFixture::messageText() const {
    const Node* box = findNode("MyGlobalMsgBox");
    const Label* label = box ? firstLabelIn(box) : nullptr;
    return label ? label->getString() : "";
}

size_t FeatureScreenFixture::rewardDisplays() const {
    size_t shown = 0;
    for (Node* child : scene()->getChildren())
        shown += child->getLocalZOrder() == kRewardDisplayZ && dynamic_cast<LayerColor*>(child);
    return shown;
}

void FeatureScreenFixture::closeRewardDisplays() {
    // The cap of 8 taps ends the loop even when a display never closes, so a test cannot hang
    // here.
    for (int i = 0; i < 8 && rewardDisplays() > 0; ++i) {
        tap(Vec2(kDesignWidth / 2, kDesignHeight / 2));
        frames(2);
    }
}

size_t FeatureScreenFixture::effectsPlayed(const std::string& name) const {
    size_t count = 0;
    // Matches part of the file name, so "coin" counts "sound/coin.mp3" too; bridgeCalls above
    // compares whole names.
    for (const std::string& file : audio.effectsPlayed()) count += file.find(name) != std::string::npos;
    return count;
}

std::string FeatureScreenFixture::frameName(const Node* parent, const std::string& name) {
    const auto* sprite = parent ? dynamic_cast<const Sprite*>(parent->getChildByName(name)) : nullptr;
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getPlaceholderName() : "";
}

std::string FeatureScreenFixture::labelText(const Node* parent, const std::string& name) {
    const auto* label = parent ? dynamic_cast<const Label*>(parent->getChildByName(name)) : nullptr;
    return label ? label->getString() : "";
}

Vec2 FeatureScreenFixture::worldCentre(const Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}
