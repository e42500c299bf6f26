#pragma once
// The game's settings file (settings.json): keys and hosts are settings, never code.
//
//   { "storageKey": "17 characters....", "textureKey": [1, 2, 3, 4],
//     "serverHost": "127.0.0.1:8642", "shareHost": "127.0.0.1:8643", "language": "" }
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct Settings {
    std::string storageKey;                 // exactly 17 characters
    std::array<uint32_t, 4> textureKey{};
    std::string serverHost;                 // host[:port]
    std::string shareHost;
    std::string language;                   // "en", "zh" or "" (the device's)

    // Reads and validates a settings file; on failure returns nullopt and sets `error` to a
    // sentence naming the file and what is wrong.
    static std::optional<Settings> load(const std::string& path, std::string* error);
    static std::optional<Settings> parse(const std::string& json, std::string* error);

    // The settings the game runs with (set once at start by the front end or a test).
    static const Settings& current();
    static void setCurrent(const Settings& settings);
    // Where the settings file is: `--settings` (explicit), else MARIVELL_SETTINGS, else
    // "settings.json" in the asset folder.
    static std::string resolvePath(const std::string& explicitPath, const std::string& assetFolder);
};

}  // namespace engine
