#include "desktop/Startup.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/AppStart.h"
#include "common/RandomDevice.h"
#include "engine/base/GLView.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/platform/JavaBridge.h"

namespace fs = std::filesystem;

namespace {

std::string assetFolder(const DesktopOptions& options, const std::string& programFolder) {
    if (!options.assets.empty()) return options.assets;
    std::error_code ec;
    fs::path next = fs::path(programFolder) / "assets";
    return fs::is_directory(next, ec) ? next.string() : "";
}

bool loadSettings(const DesktopOptions& options, const std::string& assets, std::string* error) {
    const char* fromEnvironment = std::getenv("MARIVELL_SETTINGS");
    const bool named = !options.settings.empty() || (fromEnvironment && *fromEnvironment);
    const std::string path = engine::Settings::resolvePath(options.settings, assets);
    std::error_code ec;
    if (!named && !fs::exists(path, ec)) {
        // Nothing asked for a settings file and there is none: the empty settings (no server).
        std::cerr << "no settings file at " << path << "; running without a server" << std::endl;
        return true;
    }
    std::string why;
    auto settings = engine::Settings::load(path, &why);
    if (!settings) {
        *error = why;
        return false;
    }
    engine::Settings::setCurrent(*settings);
    return true;
}

}  // namespace

bool applyOptions(const DesktopOptions& options, const std::string& programFolder, std::string* error) {
    auto* files = engine::FileUtils::getInstance();
    const std::string assets = assetFolder(options, programFolder);
    if (!assets.empty()) files->setDefaultResourceRootPath(assets);

    const std::string data = options.data.empty() ? defaultDataFolder() : options.data;
    files->setWritablePath(data);
    if (!files->isDirectoryExist(data)) {
        *error = "cannot create the data folder " + data;
        return false;
    }

    if (!loadSettings(options, assets, error)) return false;
    const std::string& language = options.language.empty() ? engine::Settings::current().language : options.language;
    engine::Device::setLanguageCode(language);
    engine::GLView::setDefaultFrameSize(options.device);
    if (options.seed) RandomDevice::setSource([seed = *options.seed] { return seed; });
    return true;
}

void startGame() {
    AppDelegate* app = startApplication();
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
}

void stopGame() { destroyApplication(); }
