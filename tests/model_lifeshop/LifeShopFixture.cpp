/*
 * Prepares a running scene in which the lives shop can be opened, tapped and inspected, and puts
 * the process-wide state back afterwards. SetUp supplies the catalogs, settings, stores, clocks
 * and a recorded platform bridge that the shop works with. open() hangs the shop under a fresh
 * opener node, and shop() searches that node anew at each call, because a rebuild puts another
 * popup in the old one's place. The other helpers find nodes by name or type and turn them into
 * texts, positions and counts that a test can compare.
 */
#include "tests/model_lifeshop/LifeShopFixture.h"

#include "common/AudioEngine.h"
#include "common/DeviceClock.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "common/QVAdsVideoDelegate.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/timeline/TimelineCatalog.h"
#include "model/Life.h"
#include "model/Present.h"
#include "model/Props.h"
#include "model/PurchaseLifeLayer.h"
#include "server/Server.h"
#include "server/ServerTimers.h"
#include "server/SyncInfo.h"

using namespace engine;

namespace {

// Names and sizes are given without any images. Layout follows from these sizes, and so do the
// points that the tests tap.
const char* const kPictureSizes = R"({ "sizes": {
    "window-bg.png": [728, 200], "window-close.png": [52, 52], "window-power-line.png": [686, 4],
    "window-power-lable.png": [60, 50], "window-power-pic.png": [50, 44], "window-power-bg.png": [340, 150],
    "window-power-infinite.png": [150, 150], "window-power-speed.png": [150, 150], "window-countdown2.png": [60, 60],
    "btn-dmd.png": [44, 40], "btn-coin.png": [40, 40], "btn-g-l.png": [60, 80],
    "window-convert-box.png": [60, 60], "window-convert-btn.png": [40, 71], "window-bag-amount.png": [50, 45],
    "window-buy-bg.png": [40, 40], "window-buy-bar.png": [30, 30], "window-buy-subtract.png": [48, 48],
    "window-buy-add.png": [48, 48], "window-rewards-getbg.png": [30, 60]
} })";

// Drops the process-wide objects so that the next use creates them anew. SetUp calls this after
// the writable path and the storage key are set, so stores made from then on meet the test's own
// values.
void freshStores() {
    InfoUtils::destroyInstance();
    UserDefault::reset();
    Sync::destroyInstance();
    Present::destroyInstance();
    QVAdsVideoDelegate::destroyInstance();
}

// The one-shot purchase flags live for the whole process: each test starts with them down.
void lowerPurchaseFlags() {
    // A read lowers the flag, so the answers are dropped on purpose.
    Life::justPurchasedInfinite();
    Life::justPurchasedFastFull();
}

// Searches depth first: a child is tested before its own subtree, and that subtree before the next
// sibling. The starting node itself is not tested, and null means that nothing below it has the
// type.
template <class T>
const T* firstBelow(const Node* node) {
    for (Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<const T*>(child)) return found;
        if (const T* found = firstBelow<T>(child)) return found;
    }
    return nullptr;
}

}  // namespace

void LifeShopFixture::SetUp() {
    HarnessTest::SetUp();
    FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
    FileUtils::getInstance()->setWritablePath(writablePath());
    SpriteCatalog::getInstance()->loadFromText(kPictureSizes);
    TimelineCatalog::getInstance()->loadFromText(R"({ "power-buy.csb": { "frames": 30, "size": [686, 150] } })");
    // Starting from a copy of the current settings keeps the other fields as they are.
    Settings settings = Settings::current();
    settings.storageKey = "LifeShopTestKey17";
    settings.serverHost = "server.test:1";
    Settings::setCurrent(settings);
    freshStores();
    Server::setServerTime(0);
    // deviceNow is read at each call, so a test changes the time by changing the member, even
    // while the shop is open.
    DeviceClock::setSource([this] { return int64_t(deviceNow); });
    lowerPurchaseFlags();
    LocalLanguage::destroyInstance();
    Device::setLanguageCode("en");
    AudioEngine::end();
    // The recorded calls are cleared after end(), so that nothing it may have called counts
    // towards the test.
    audio->clearCalls();

    bridge = std::make_unique<testing_support::RecordingBridge>("com/marivell/game/QVUtils");
    bridge->recordVoid({"videoLoad", "videoShow"});
    // Code that asks whether a video is ready is told yes, which lets the diamond shop go on to
    // show one.
    bridge->answer("videoIsReady", "1");
}

void LifeShopFixture::TearDown() {
    // The popups go first and one frame runs without them, while the bridge, the stores and the
    // clock source are still in place.
    scene()->removeAllChildren();
    frames(1);
    bridge.reset();
    // A change queued by the test can leave a synchronisation scheduled. It is taken off here,
    // before the Sync instance it belongs to is dropped.
    Director::getInstance()->getScheduler()->unschedule("SyncInfo", server_timers::target());
    freshStores();
    DeviceClock::setSource({});
    lowerPurchaseFlags();
    LocalLanguage::destroyInstance();
    Device::setLanguageCode("");
    AudioEngine::end();
    HarnessTest::TearDown();
    // The catalogs would otherwise keep the small texts loaded in SetUp, so both are loaded anew.
    SpriteCatalog::getInstance()->reload();
    TimelineCatalog::getInstance()->reload();
}

void LifeShopFixture::hold(PropsType type, int count) {
    // Props takes a difference and not a total: to hold 12 when 5 are there, 7 is passed.
    ASSERT_TRUE(Props::changeNumOfProps(type, count - Props::numOfProps(type), false));
}

PurchaseLifeLayer* LifeShopFixture::open() {
    opener = Node::create();
    scene()->addChild(opener);
    auto* popup = createAutoreleased<PurchaseLifeLayer>();
    // When the popup cannot be created the opener is already in the scene but stays empty, so
    // shop() then finds null too.
    if (!popup) return nullptr;
    popup->closeCallback = [this] { ++closes; };
    opener->addChild(popup);
    return popup;
}

PurchaseLifeLayer* LifeShopFixture::shop() const {
    // The loop runs on after a match, so that a rebuild which leaves the old popup beside the new
    // one is noticed.
    PurchaseLifeLayer* found = nullptr;
    for (Node* child : opener->getChildren())
        if (auto* layer = dynamic_cast<PurchaseLifeLayer*>(child)) {
            EXPECT_EQ(found, nullptr) << "two lives shops under one opener";
            found = layer;
        }
    return found;
}

Node* LifeShopFixture::row(PurchaseLifeLayer* shop, int row) {
    return shop->contentNode->getChildByName("Row" + std::to_string(row));
}

Node* LifeShopFixture::itemButton(PurchaseLifeLayer* shop, int tag) {
    Node* box = shop->contentNode->getChildByName("ItemBox" + std::to_string(tag));
    // A missing box gives null, which labelText accepts as a parent.
    return box ? box->getChildByName("Button") : nullptr;
}

std::string LifeShopFixture::labelText(Node* parent, const std::string& name) {
    // A missing parent, a missing child and a child that is no label all give "(none)", so the
    // test fails on a readable text instead of following a null pointer.
    auto* label = parent ? dynamic_cast<Label*>(parent->getChildByName(name)) : nullptr;
    return label ? label->getString() : "(none)";
}

Vec2 LifeShopFixture::worldCentre(const Node* node) {
    // The middle is taken in the node's own coordinates and then converted, so it holds wherever
    // the node's parents are placed.
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

std::string LifeShopFixture::messageText() const {
    const Node* box = findNode("MyGlobalMsgBox");
    const Label* label = box ? firstBelow<Label>(box) : nullptr;
    return label ? label->getString() : "";
}

std::vector<LifeShopFixture::Pop> LifeShopFixture::pops() const {
    std::vector<Pop> found;
    for (Node* layer : scene()->getChildren()) {
        // The pops are found by the z order of their layer, 999; the scene's other children are
        // passed over.
        if (layer->getLocalZOrder() != 999) continue;
        for (Node* child : layer->getChildren()) {
            auto* badge = dynamic_cast<Scale9Sprite*>(child);
            if (!badge) continue;
            // Sprites without a frame are skipped, and if several have one the last gives the
            // name.
            const Sprite* picture = nullptr;
            for (Node* part : badge->getChildren())
                if (auto* sprite = dynamic_cast<const Sprite*>(part); sprite && sprite->getSpriteFrame()) picture = sprite;
            const LabelAtlas* count = firstBelow<LabelAtlas>(badge);
            found.push_back({picture ? picture->getSpriteFrame()->getPlaceholderName() : "",
                             count ? count->getString() : "", badge->getPosition()});
        }
    }
    return found;
}

size_t LifeShopFixture::clicksPlayed() const {
    size_t clicks = 0;
    // Counts by file name over the effects recorded since the last clearCalls().
    for (const std::string& file : audio.effectsPlayed())
        if (file.find("click") != std::string::npos) ++clicks;
    return clicks;
}
