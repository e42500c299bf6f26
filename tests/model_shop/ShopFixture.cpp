/*
 * Gives shop tests a known start and puts the shared state back afterwards. SetUp changes the
 * settings, picture sizes and language first and drops the singletons, so that they are built
 * again from the new values, then sets a recording bridge in place of the platform's video helper.
 * TearDown empties the scene before it takes the bridge and the singletons away. The other methods
 * play the platform's part or read what the popups left in the scene, the audio record and the
 * bridge record.
 */
#include "tests/model_shop/ShopFixture.h"

#include "common/AudioEngine.h"
#include "common/LocalLanguage.h"
#include "common/QVAdsVideoDelegate.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "model/Present.h"
#include "model/Props.h"
#include "server/SyncInfo.h"
#include "tests/support/ModelTestSupport.h"

using namespace engine;
using testing_support::RecordingBridge;

namespace {

// Fixed sizes make the layout independent of the picture files. The catalog is shared by the whole
// process, so TearDown reloads it.
const char* const kPictureSizes = R"({ "sizes": {
    "window-bg.png": [728, 200], "window-close.png": [52, 52], "btn-g-l.png": [60, 80],
    "btn-dmd.png": [44, 40], "btn-coin.png": [40, 40], "window-buy-bg.png": [40, 40],
    "window-buy-bar.png": [30, 30], "window-buy-subtract.png": [48, 48], "window-buy-add.png": [48, 48],
    "window-rewards-getbg.png": [30, 60], "window-bag-coin.png": [160, 140], "window-bag-dmd.png": [160, 140]
} })";

// Searches depth first: a label nested in an early child is found before a direct label that comes
// later. The start node itself is not tested.
const Label* firstLabelIn(const Node* node) {
    for (Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<const Label*>(child)) return label;
        if (const Label* label = firstLabelIn(child)) return label;
    }
    return nullptr;
}

// Stores and singletons go together, as either one left over could carry counts from one test to
// the next.
void freshStores() {
    model_test::forgetStores();
    Sync::destroyInstance();
    Present::destroyInstance();
    QVAdsVideoDelegate::destroyInstance();
}

}  // namespace

void ShopFixture::SetUp() {
    HarnessTest::SetUp();
    FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
    FileUtils::getInstance()->setWritablePath(writablePath());
    SpriteCatalog::getInstance()->loadFromText(kPictureSizes);
    // Starts from a copy, so fields not named here keep their values. It is set before
    // freshStores(), so that whatever is created later sees this key.
    Settings settings = Settings::current();
    settings.storageKey = "ShopTestKey-00017";
    settings.serverHost = "server.test:1";
    Settings::setCurrent(settings);
    freshStores();
    LocalLanguage::destroyInstance();
    Device::setLanguageCode("en");
    AudioEngine::end();
    audio->clearCalls();

    bridge = std::make_unique<RecordingBridge>("com/marivell/game/QVUtils");
    bridge->recordVoid({"videoLoad", "videoShow"});
    setVideoReady(true);
}

void ShopFixture::TearDown() {
    // Popups leave while the bridge and the video delegate still exist, since leaving the scene
    // can call on them.
    scene()->removeAllChildren();
    frames(1);
    bridge.reset();
    model_test::disarmSync();
    freshStores();
    LocalLanguage::destroyInstance();
    Device::setLanguageCode("");
    AudioEngine::end();
    HarnessTest::TearDown();
    SpriteCatalog::getInstance()->reload();
}

// Props takes a difference, so going from 80 to 5 is asked for as -75. A failed assertion here
// ends this helper, not the calling test.
void ShopFixture::hold(PropsType type, int count) {
    ASSERT_TRUE(Props::changeNumOfProps(type, count - Props::numOfProps(type), false));
}

void ShopFixture::videoWatched() { QVAdsVideoDelegate::getInstance()->onCompleted(); }

void ShopFixture::setVideoReady(bool ready) { bridge->answer("videoIsReady", ready ? "1" : "0"); }

// A box without any label also gives "".
std::string ShopFixture::messageText() const {
    const Node* box = findNode("MyGlobalMsgBox");
    const Label* label = box ? firstLabelIn(box) : nullptr;
    return label ? label->getString() : "";
}

size_t ShopFixture::rewardDisplays() const {
    size_t shown = 0;
    // A reward display is known by two marks together: a direct LayerColor child of the scene at
    // z-order 999.
    for (Node* child : scene()->getChildren())
        if (child->getLocalZOrder() == 999 && dynamic_cast<LayerColor*>(child)) ++shown;
    return shown;
}

size_t ShopFixture::clicksPlayed() const {
    size_t clicks = 0;
    for (const std::string& file : audio.effectsPlayed())
        if (file.find("click") != std::string::npos) ++clicks;
    return clicks;
}

size_t ShopFixture::bridgeCalls(const std::string& method) const {
    size_t count = 0;
    for (const RecordingBridge::Call& call : bridge->calls())
        if (call.method == method) ++count;
    return count;
}

// Goes through the node's own transform, so the position and scale of its parents are included in
// the point to tap.
Vec2 ShopFixture::worldCentre(const Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}
