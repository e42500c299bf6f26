#pragma once
// What the targets that reach the stores or the cipher need once per process: settings with a
// storage key and a writable folder of their own.
#include <string>

namespace fuzz_targets {

// Installs the settings and a fresh private writable folder on first call; returns the folder.
const std::string& fuzzEnvironment();

}  // namespace fuzz_targets
