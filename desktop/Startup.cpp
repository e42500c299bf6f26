/*
 * Prepares the platform from the parsed options, then starts and stops the application. The steps
 * run in a fixed order: asset root, settings, data folder, then language, frame size and seed. The
 * first failure fills the error text and ends the sequence, so the later steps rely on loaded
 * settings and a writable folder.
 */
#include "desktop/Startup.h"

#include <filesystem>

#include "app/AppStart.h"
#include "common/RandomDevice.h"
#include "desktop/WriteProbe.h"
#include "engine/base/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/platform/JavaBridge.h"

namespace fs = std::filesystem;

namespace {

// An explicit option wins, even if that folder does not exist. Otherwise the folder beside the
// program is taken if it is there, and an empty result means neither. The error code keeps a
// failed lookup from throwing.
std::string assetFolder(const DesktopOptions& options, const std::string& programFolder) {
    if (!options.assets.empty()) return options.assets;
    std::error_code ec;
    fs::path next = fs::path(programFolder) / "assets";
    return fs::is_directory(next, ec) ? next.string() : "";
}

bool loadSettings(const DesktopOptions& options, const std::string& assets, std::string* error) {
    const std::string path = engine::Settings::resolvePath(options.settings, assets);
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // Without the settings the storage key is wrong, and the stores in the data folder would
        // be read and rewritten under it: stop before anything touches them.
        *error = "no settings file at " + path +
                 "; name one with --settings FILE or MARIVELL_SETTINGS=FILE, or give --assets the built "
                 "asset folder that holds settings.json";
        return false;
    }
    auto settings = engine::Settings::load(path, error);
    if (!settings) return false;
    // Set only after a successful load; the language default below is read from these current
    // settings.
    engine::Settings::setCurrent(*settings);
    return true;
}

}  // namespace

bool applyOptions(const DesktopOptions& options, const std::string& programFolder, std::string* error) {
    auto* files = engine::FileUtils::getInstance();
    const std::string assets = assetFolder(options, programFolder);
    if (!assets.empty()) files->setDefaultResourceRootPath(assets);
    // Must come before the writable path is set, so that a settings failure leaves the data folder
    // alone.
    if (!loadSettings(options, assets, error)) return false;

    const std::string data = options.data.empty() ? defaultDataFolder() : options.data;
    files->setWritablePath(data);
    if (!files->isDirectoryExist(data)) {
        *error = "cannot create the data folder " + data;
        return false;
    }
    // A folder that cannot be written would let the game seem to work while it keeps nothing.
    std::string why;
    if (!canWriteInFolder(data, &why)) {
        *error = "cannot write in the data folder " + data + " (" + why + ")";
        return false;
    }

    // The option overrides the language in the settings.
    const std::string& language = options.language.empty() ? engine::Settings::current().language : options.language;
    engine::Device::setLanguageCode(language);
    engine::GLView::setDefaultFrameSize(options.device);
    // The seed is copied into the function, which outlives the options; each call returns that
    // same number, so runs can be repeated.
    if (options.seed) RandomDevice::setSource([seed = *options.seed] { return seed; });
    return true;
}

void startGame() {
    AppDelegate* app = startApplication();
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
}

void stopGame() { destroyApplication(); }
