#pragma once
// What the store, cipher and bridge tests share: a known storage key, fresh stores and bridge
// between cases, and a way to run the asset builder.
#include <filesystem>
#include <string>

#include "tests/support/Harness.h"

// A 17-character key that only these tests use.
inline constexpr const char* kTestStorageKey = "UnitTestKey-00017";

// Installs settings with kTestStorageKey and the given share host.
void useTestSettings(const std::string& shareHost = "share.test:1");

// Forgets every store and the stored settings held in memory, as a restart of the game would.
void simulateRestart();

// Runs marivell-assets from this build; true when it succeeded. `settingsPath` "" uses the
// sources' own settings.
bool runAssetBuilder(const std::filesystem::path& source, const std::filesystem::path& out,
                     const std::string& settingsPath = "");

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

class StoreTest : public HarnessTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
