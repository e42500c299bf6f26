/*
 * Manages a temporary folder that holds a copy of the assets and the runtime folder built from it.
 * Building from the copy needs `copyAssets` first, then generates the level documents and runs the
 * asset builder over them; building from the repository skips both steps and only writes the
 * runtime folder here. The object owns its folder and removes it when destroyed.
 */
#include "tools/levels/calibrate/Workspace.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tools/levels/Commands.h"
#include "tools/levels/RepositoryPaths.h"
#include "tools/levels/calibrate/SimRunner.h"

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

bool runTool(const std::string& command, const std::string& log) {
    // The command goes through the shell, so callers quote their own paths. Both output streams
    // end in the one log.
    return std::system((command + " >" + quoted(log) + " 2>&1").c_str()) == 0;
}

// Memory when the system offers it: every simulated run writes its player's stores with fsync,
// which on a disk costs more than the play itself.
fs::path workspaceBase() {
    static const fs::path kMemory = "/dev/shm";
    std::error_code ec;
    // The folder must be writable as well as present; otherwise the system's usual temporary
    // folder is used.
    if (fs::is_directory(kMemory, ec) && access(kMemory.c_str(), W_OK) == 0) return kMemory;
    return fs::temp_directory_path(ec);
}

std::optional<Workspace> Workspace::create(std::string* error) {
    const fs::path base = workspaceBase();
    std::string pattern = (base / "marivell-levels-XXXXXX").string();
    // `mkdtemp` replaces the X's in place, so the string must be writable and afterwards holds the
    // real path.
    if (!mkdtemp(pattern.data())) {
        *error = "cannot make a folder under " + base.string();
        return std::nullopt;
    }
    return Workspace(pattern);
}

// The source is emptied so that its destructor does not delete the folder the new object now owns.
Workspace::Workspace(Workspace&& other) noexcept : root_(std::move(other.root_)) { other.root_.clear(); }

Workspace::~Workspace() {
    std::error_code ec;
    // Setting the variable to any value keeps the folder for a look at its logs. The error code
    // keeps a failed removal from throwing out of the destructor.
    if (!root_.empty() && !std::getenv("MARIVELL_KEEP_WORKSPACE")) fs::remove_all(root_, ec);
}

bool Workspace::copyAssets(std::string* error) {
    std::error_code ec;
    fs::copy(repositoryDir() + "/assets", root_ + "/source", fs::copy_options::recursive, ec);
    if (ec) *error = "cannot copy the assets: " + ec.message();
    return !ec;
}

bool Workspace::build(std::string* error) {
    const std::string source = root_ + "/source";
    // The documents are generated into the same source tree the asset builder reads next, so this
    // has to come first.
    if (runGenerate({"--design", designDir(), "--out", source}) != 0) {
        *error = "generate failed on the workspace's design table";
        return false;
    }
    return buildRuntime(source, error);
}

bool Workspace::buildFromRepository(std::string* error) { return buildRuntime(repositoryDir() + "/assets", error); }

bool Workspace::buildRuntime(const std::string& source, std::string* error) {
    std::error_code ec;
    // Starts from nothing, so that files of an earlier build cannot linger in the runtime folder.
    fs::remove_all(runtimeDir(), ec);
    const std::string log = root_ + "/assets.log";
    if (!runTool(quoted(besideThisProgram("marivell-assets")) + " --source " + quoted(source) + " --out " +
                     quoted(runtimeDir()),
                 log)) {
        *error = "the asset builder failed; see " + log;
        return false;
    }
    return true;
}
