#pragma once
// The try-out documents of the first level-play work (levels 1, 2, 6, 9, 15 and 63, two training
// maps and a 16-object map file), kept in tests/support/levels so that the tests pinning their
// contents stay valid while the shipped set is regenerated.
#include <filesystem>

namespace test_assets {

// tests/support/levels of the source tree.
std::filesystem::path tryOutLevels();
// The try-out map file.
std::filesystem::path tryOutMap();
// Writes into `folder` an asset source like assets/ (catalogs, string tables, settings) whose
// levels/ and map/ hold the try-out documents instead of the shipped set; returns `folder`.
std::filesystem::path writeTryOutSource(const std::filesystem::path& folder);

}  // namespace test_assets
