// The settings reader: any file is accepted whole, with every value checked, or refused with a reason.
#include "engine/io/Settings.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz_targets {

int settings(const uint8_t* data, size_t size) {
    std::string error;
    const std::optional<engine::Settings> read =
        engine::Settings::parse(std::string(reinterpret_cast<const char*>(data), size), &error);
    if (read && read->storageKey.size() != 17) fail("settings accepted with a storage key that is not 17 characters");
    if (!read && error.empty()) fail("settings refused without a reason");
    return 0;
}

}  // namespace fuzz_targets
