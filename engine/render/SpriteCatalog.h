#pragma once
// Sizes of the game's pictures in points, so that a missing picture still takes its place.
//
// File "catalog/sprites.json" of the asset folder (looked up through FileUtils), one JSON object:
//   { "sizes": { "window-bg.png": [728, 820], "game-grid-bg.png": [83, 83], ... } }
// Names are frame names or picture files; a name with folders ("fhd/x.png") is also looked up by
// its last part. Entries that are not [width, height] with two positive numbers are skipped.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Geometry.h"

namespace engine {

class SpriteCatalog {
public:
    static constexpr const char* kFile = "catalog/sprites.json";
    static constexpr Size kDefaultSize{64, 64};

    static SpriteCatalog* getInstance();

    std::optional<Size> find(const std::string& name);
    // The catalog's size, else the default.
    Size placeholderSize(const std::string& name);
    // Reads the catalog again on next use (after the search paths changed).
    void reload() { _loaded = false; _sizes.clear(); }
    // Parses catalog text; false when it is not a JSON object with a "sizes" object.
    bool loadFromText(const std::string& json);

private:
    SpriteCatalog() = default;
    void loadIfNeeded();
    bool _loaded = false;
    std::unordered_map<std::string, Size> _sizes;
};

}  // namespace engine
