/*
 * Brings the process-wide state that the tests share back to a known condition around each case.
 * SetUp installs the settings and the writable folder before it drops the stores, so those opened
 * next use both. TearDown empties the hooks, sources and delegates a test may have set, then drops
 * the stores again.
 */
#include "StoreTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "common/InfoUtils.h"
#include "common/QVAdsVideoDelegate.h"
#include "common/QVLoginWrapper.h"
#include "common/RandomDevice.h"
#include "common/TrainingMaps.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/JavaBridge.h"

void useTestSettings(const std::string& shareHost) {
    engine::Settings settings;
    settings.storageKey = kTestStorageKey;
    settings.serverHost = "server.test:1";
    settings.shareHost = shareHost;
    engine::Settings::setCurrent(settings);
}

void simulateRestart() {
    InfoUtils::destroyInstance();
    engine::UserDefault::reset();
}

bool runAssetBuilder(const std::filesystem::path& source, const std::filesystem::path& out,
                     const std::string& settingsPath) {
    // The single quotes keep a path with spaces together as one shell argument.
    std::string command = std::string("'") + MARIVELL_BINARY_DIR + "/marivell-assets' --out '" + out.string() +
                          "' --source '" + source.string() + "'";
    if (!settingsPath.empty()) command += " --settings '" + settingsPath + "'";
    return std::system(command.c_str()) == 0;
}

std::string readBytes(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void StoreTest::SetUp() {
    HarnessTest::SetUp();
    useTestSettings();
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    simulateRestart();
    engine::JavaBridge::unregisterAll();
}

void StoreTest::TearDown() {
    // A failed ASSERT leaves a test early, possibly with its fault hook still set, so it is
    // cleared here as well.
    engine::setAtomicWriteFaultHook({});
    RandomDevice::setSource({});
    TrainingMaps::setPassedLevelCountSource({});
    QVLoginWrapper::setDelegate(nullptr);
    QVAdsVideoDelegate::destroyInstance();
    engine::JavaBridge::unregisterAll();
    simulateRestart();
    HarnessTest::TearDown();
}
