/*
 * Locates the try-out documents in the source tree and builds a complete asset folder around them.
 * Everything in assets except levels and map is copied first, then the try-out levels and chart
 * fill those two folders.
 */
#include "tests/support/TryOutAssets.h"

#include <string>

namespace fs = std::filesystem;

namespace test_assets {

fs::path tryOutLevels() { return fs::path(MARIVELL_SOURCE_DIR) / "tests" / "support" / "levels"; }

fs::path tryOutMap() { return tryOutLevels() / "map" / "levels.tmx"; }

// Files of the same name are overwritten, but others already in the folder stay, so start from an
// empty one.
fs::path writeTryOutSource(const fs::path& folder) {
    const fs::path assets = fs::path(MARIVELL_SOURCE_DIR) / "assets";
    fs::create_directories(folder / "levels");
    fs::create_directories(folder / "map");
    for (const fs::directory_entry& entry : fs::directory_iterator(assets)) {
        const std::string name = entry.path().filename().string();
        if (name == "levels" || name == "map") continue;
        fs::copy(entry.path(), folder / name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // Only the numbered documents: the other fixtures beside them are no level of the chart.
    for (const fs::directory_entry& entry : fs::directory_iterator(tryOutLevels())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".tmx") continue;
        // rfind at position 0 tests only the start: level_6.tmx is copied, old_level_6.tmx is not.
        if (name.rfind("level_", 0) != 0 && name.rfind("training_", 0) != 0) continue;
        fs::copy_file(entry.path(), folder / "levels" / name, fs::copy_options::overwrite_existing);
    }
    fs::copy_file(tryOutMap(), folder / "map" / "levels.tmx", fs::copy_options::overwrite_existing);
    return folder;
}

}  // namespace test_assets
