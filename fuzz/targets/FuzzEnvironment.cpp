/*
 * Prepares the process on the first call and hands back the same folder path on later ones; an
 * exit handler removes the folder.
 */
#include "fuzz/targets/FuzzEnvironment.h"

#include <cstdlib>
#include <filesystem>

#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz_targets {

const std::string& fuzzEnvironment() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "marivell-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real name from here on.
        if (!mkdtemp(pattern.data())) fail("no private folder for the stores");
        engine::Settings settings;
        settings.storageKey = "fuzz-storage-key!";   // any 17 characters: the readers do not care which
        settings.serverHost = "127.0.0.1:1";
        engine::Settings::setCurrent(settings);
        const std::string path = pattern + "/";
        engine::FileUtils::getInstance()->setWritablePath(path);
        // The exit handler captures nothing and runs after pattern is gone, so it needs this
        // static copy.
        static const std::string removeAtExit = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removeAtExit, ignored);
        });
        return path;
    }();
    return folder;
}

}  // namespace fuzz_targets
