/*
 * Runs marivell-assets once per test process and keeps the outcome, success or failure, for later
 * callers, so a failed build isn't repeated.
 */
#include "tests/art/BuiltArt.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/ProgramRun.h"

const std::string& builtAssets(std::string* error) {
    static std::string folder;
    static std::string failure;
    if (folder.empty() && failure.empty()) {
        // The process id keeps test programs running side by side out of each other's folders.
        const std::string out = (std::filesystem::temp_directory_path() /
                                 ("marivell-art-test-" + std::to_string(getpid()))).string();
        const ProgramRun built = runProgram(std::string("'") + MARIVELL_BINARY_DIR + "/marivell-assets' --out '" + out + "'");
        if (built.status == 0) folder = out;
        else failure = "marivell-assets failed: " + built.output;
        std::atexit([] { std::filesystem::remove_all(folder); });
    }
    if (error) *error = failure;
    return folder;
}
