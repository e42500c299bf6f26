#include "tests/ui/UiFixture.h"

#include <filesystem>
#include <fstream>

#include "common/AudioEngine.h"
#include "common/CommonUtils.h"
#include "common/InfoUtils.h"
#include "common/LocalLanguage.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

const char* const kPictureSizes = R"({ "sizes": {
    "window-bg.png": [728, 200], "window-close.png": [52, 52], "window-back.png": [40, 56],
    "window-title-bg.png": [16, 84], "window-bar.png": [10, 10],
    "window-set-share.png": [72, 70], "window-set-rate.png": [72, 70], "window-set-help.png": [72, 70],
    "window-set-feedback.png": [72, 70], "window-set-on.png": [120, 52], "window-set-off.png": [120, 52],
    "window-set-switch.png": [48, 48], "stepper-minus.png": [40, 40], "stepper-plus.png": [40, 40],
    "stepper-bg.png": [200, 50]
} })";

void startLanguage() {
    LocalLanguage::destroyInstance();
    Device::setLanguageCode("en");
}

}  // namespace

void UiFixture::SetUp() {
    HarnessTest::SetUp();
    FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MARIVELL_SOURCE_DIR) + "/assets");
    SpriteCatalog::getInstance()->loadFromText(kPictureSizes);
    Settings settings = Settings::current();
    settings.storageKey = "0123456789abcdefg";
    Settings::setCurrent(settings);
    UserDefault::reset();
    InfoUtils::destroyInstance();
    AudioEngine::end();
    startLanguage();
    audio->clearCalls();
}

void UiFixture::TearDown() {
    LocalLanguage::destroyInstance();
    Device::setLanguageCode("");
    InfoUtils::destroyInstance();
    AudioEngine::end();
    HarnessTest::TearDown();
    SpriteCatalog::getInstance()->reload();
}

void UiFixture::useDeviceFrame(float widthPixels, float heightPixels) {
    setDeviceFrame(widthPixels, heightPixels);
    const Size design = CommonUtils::designSize();
    Director::getInstance()->getOpenGLView()->setDesignResolutionSize(design.width, design.height,
                                                                     ResolutionPolicy::FIXED_HEIGHT);
}

void UiFixture::useStringTable(const std::string& entries) {
    const std::filesystem::path folder = std::filesystem::path(writablePath()) / "table";
    std::filesystem::create_directories(folder / "localized/en");
    std::ofstream(folder / "localized/en/string.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << entries << "\n</dict>\n</plist>\n";
    FileUtils::getInstance()->setDefaultResourceRootPath(folder.string());
    startLanguage();
}

Vec2 UiFixture::worldCentre(const Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

size_t UiFixture::clicksPlayed() const {
    size_t clicks = 0;
    for (const std::string& file : audio.effectsPlayed())
        if (file.find("click") != std::string::npos) ++clicks;
    return clicks;
}
